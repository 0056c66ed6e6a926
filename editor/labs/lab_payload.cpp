// The labs' payloads as compact JSON: the one place the lab kit writes JSON text (lab_kit.h).
#include "editor/labs/lab_kit.h"

#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

namespace quor::editor::lab {

std::string build_payload(std::span<const PayloadEntry> entries) {
    nlohmann::json object = nlohmann::json::object();  // an ordered map: keys come out in byte order
    for (const auto& entry : entries) {
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>)
                    object[std::string(entry.key)] = finite_or(v, 0.0);
                else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, PayloadObject>)
                    object[std::string(entry.key)] = nlohmann::json::parse(v.json);
                else
                    object[std::string(entry.key)] = v;
            },
            entry.value);
    }
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

PayloadValue payload_object(const std::function<void(nlohmann::json& object)>& fill) {
    nlohmann::json object = nlohmann::json::object();
    fill(object);
    return PayloadObject{object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

}  // namespace quor::editor::lab
