/*
 * Carries momentum samples between the record and a JSON list, using one row table in both
 * directions so keys and limits agree. Reading collects samples apart and replaces the whole
 * record at the end.
 */
#include "jov/workspace/match_momentum_fields.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quor::jov {

using nlohmann::json;

void write_momentum_samples(const MatchMomentumSnapshot& momentum, json& group) {
    json samples = json::array();
    for (const MatchMomentumSampleSnapshot& s : momentum.samples) {
        json e = json::object();
        write_group_fields(kMatchMomentumSampleFields, s, e);
        samples.push_back(std::move(e));
    }
    group[std::string(kMomentumSamplesRow.group.key)] = std::move(samples);
}

void read_momentum_samples(const json& group, MatchMomentumSnapshot& momentum) {
    const auto list = group.find(std::string(kMomentumSamplesRow.group.key));
    if (list == group.end() || !list->is_array()) return;
    std::vector<MatchMomentumSampleSnapshot> samples;
    for (const json& e : *list) {
        // An entry that is no object ends the list: object, 3, object yields one sample, and 33
        // objects yield 32.
        if (!e.is_object() || samples.size() == 32) break;
        MatchMomentumSampleSnapshot s;
        read_group_fields(kMatchMomentumSampleFields, e, s);
        samples.push_back(s);
    }
    momentum = MatchMomentumSnapshot::from_samples(std::move(samples));
}

}  // namespace quor::jov
