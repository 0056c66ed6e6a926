/*
 * Replaces a word missing from its list with that list's fallback, so callers get either a listed
 * word or that fallback. Each public function pairs one word list with one fallback and leaves the
 * lookup to a shared helper.
 */
#include "jov/rules/career_labs/workforce_contracts_config.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace quor::jov {
namespace {

// The match is exact and case-sensitive, so "Medical" as a department gives "technical". The
// fallback is returned unchecked, so it has to be kept in step with its list by hand.
std::string listed_or(std::string_view word, std::span<const std::string_view> words, std::string_view fallback) {
    return std::find(words.begin(), words.end(), word) != words.end() ? std::string(word) : std::string(fallback);
}

}  // namespace

std::string normalize_staff_department(std::string_view department) {
    return listed_or(department, kStaffDepartments, "technical");
}
std::string normalize_staff_domain(std::string_view domain) { return listed_or(domain, kStaffDomains, "football"); }
std::string normalize_staff_pay_period(std::string_view period) { return listed_or(period, kStaffPayPeriods, "weekly"); }
std::string normalize_transfer_offer_status(std::string_view status) {
    return listed_or(status, kTransferOfferStatuses, "withdrawn");
}
std::string normalize_transfer_squad_role(std::string_view role) {
    return listed_or(role, kTransferSquadRoles, "rotation");
}
std::string normalize_transfer_medical_status(std::string_view status) {
    return listed_or(status, kTransferMedicalStatuses, "passed");
}
std::string normalize_transfer_payment_direction(std::string_view direction) {
    return listed_or(direction, kTransferPaymentDirections, "payable");
}

}  // namespace quor::jov
