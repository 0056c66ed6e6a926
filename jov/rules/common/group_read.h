// Readers and writers shared by every JSON group the rule models and the workspace document keep: each reader
// looks one key up in a group object and changes its field only when the value has the field's JSON type,
// clamping numbers into the field's range in a wide domain first (no overflow for any JSON number). The route
// builders' percent encoder lives here too.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/text_util.h"

namespace quor::jov::detail {

/// Validator of an enumeration text (a record's static `is_valid_…`).
using TextValidator = bool (*)(std::string_view);

/// The document's member `key` when the document is an object and the member is an object too, else null.
const nlohmann::json* find_group(const nlohmann::json& document, std::string_view key);

/// Any JSON number rounded with halves away from zero, then clamped to lo..hi (lo ≤ hi).
void read_rounded_int(const nlohmann::json& group, std::string_view key, int& field, int lo, int hi);
/// Any JSON number cut toward zero, then clamped to lo..hi (lo ≤ hi).
void read_truncated_int(const nlohmann::json& group, std::string_view key, int& field, int lo, int hi);
/// Any JSON number rounded with halves away from zero and saturated to int (for fields a normaliser holds).
bool read_rounded_number(const nlohmann::json& group, std::string_view key, int& value);
/// Any JSON number cut toward zero and saturated to int (for fields a normaliser holds).
bool read_truncated_number(const nlohmann::json& group, std::string_view key, int& value);
/// Any JSON number as a float, a magnitude beyond the float range giving infinity of its sign; false (value
/// unchanged) when the key is missing or not a number.
bool read_float_number(const nlohmann::json& group, std::string_view key, float& value);
/// Any JSON number as a float: a magnitude beyond the float range (or a non-finite value) gives lo, anything
/// else is clamped to lo..hi. Whether it stored (false: the key is missing or not a number).
bool read_fraction(const nlohmann::json& group, std::string_view key, float& field, float lo, float hi);
/// An unsigned JSON integer only; its low 32 bits, with 0 and 1 both stored as 1.
void read_seed(const nlohmann::json& group, std::string_view key, std::uint32_t& field);
/// A JSON boolean only.
void read_switch(const nlohmann::json& group, std::string_view key, bool& field);
/// A string the validator accepts, stored exactly as given.
void read_enum(const nlohmann::json& group, std::string_view key, std::string& field, TextValidator valid);
/// A string cut to max_bytes on a UTF-8 character boundary, stored when the cut text is not empty.
void read_free_text(const nlohmann::json& group, std::string_view key, std::string& field, std::size_t max_bytes);
/// A string cut like read_free_text, but an empty text is stored too (it clears the field).
void read_free_text_or_empty(const nlohmann::json& group, std::string_view key, std::string& field,
                             std::size_t max_bytes);
/// A string of min_bytes..max_bytes taken whole; a longer or shorter one is ignored.
void read_whole_text(const nlohmann::json& group, std::string_view key, std::string& field, std::size_t min_bytes,
                     std::size_t max_bytes);
/// A string cut to 48 bytes, stored when the cut is not empty and only ASCII letters, digits, "-" and "_".
void read_identifier_field(const nlohmann::json& group, std::string_view key, std::string& field);
/// A string cut to its first max_bytes bytes, stored when the validator accepts the cut text (validators of
/// ASCII-only texts, so a byte cut cannot leave a partial character behind).
void read_cut_checked(const nlohmann::json& group, std::string_view key, std::string& field, std::size_t max_bytes,
                      TextValidator valid);
/// A string of "#" and six hexadecimal digits of either case, stored as given.
void read_hex_color_field(const nlohmann::json& group, std::string_view key, std::string& field);
/// A string of "#" and six hexadecimal digits of either case, stored with its digits in lower case.
void read_hex_color_lowered(const nlohmann::json& group, std::string_view key, std::string& field);
/// Any JSON number cut toward zero and saturated to int, stored only when it is one of `allowed`.
void read_truncated_choice(const nlohmann::json& group, std::string_view key, int& field,
                           std::initializer_list<int> allowed);
/// Any JSON number as a float held to lo..hi, an infinity going to the bound of its sign (NaN to lo). Whether
/// it stored (false: the key is missing or not a number).
bool read_signed_fraction(const nlohmann::json& group, std::string_view key, float& field, float lo, float hi);

/// True when `text` is exactly one of `words` (bytes, case and length).
bool one_of(std::string_view text, std::initializer_list<std::string_view> words);
/// True when `text` is exactly one of the listed words (bytes, case and length): a record's word list stated once.
bool is_listed(std::span<const std::string_view> words, std::string_view text);

/// A string of exactly `count` ASCII letters, stored lower-cased.
void read_lowered_letters(const nlohmann::json& group, std::string_view key, std::string& field, std::size_t count);

/// True for exactly "#" followed by six hexadecimal digits of either case.
bool is_hex_color(std::string_view text);
/// True when every byte is a hexadecimal digit of either case (also for the empty text; callers check the
/// length).
bool is_hex_digits(std::string_view text);
/// True when every byte is an ASCII letter, an ASCII digit or "-" (also for the empty text; callers check the
/// length).
bool is_letter_digit_hyphen(std::string_view text);
/// True for 1..max_bytes bytes, each an ASCII letter, digit, "-" or "_".
bool is_identifier(std::string_view text, std::size_t max_bytes = 48);

/// The float as the document stores it: widened to a double, a non-finite value written as `if_not_finite`
/// (the value its reader would store for it), since the document never holds null.
double finite_or(float value, float if_not_finite);

/// The float as read_signed_fraction would store it when it is not finite: NaN and -inf as lo, +inf as hi.
double finite_within(float value, float lo, float hi);

/// The value in fixed notation with two decimals and a point, whatever the process locale ("0.10", "2.00").
std::string format_fixed2(double value);

using quor::detail::percent_encode;


}  // namespace quor::jov::detail
