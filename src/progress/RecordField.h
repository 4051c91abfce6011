#pragma once

#include <string_view>
#include <variant>

namespace brinewick {

// One saved field of a record: its name (in the save stream and in the JSON form) and the member that
// holds it. The member's type is the field's kind; Kinds lists the kinds the record has (of a 32-bit
// integer, a bool, a 32-bit float, a text that may be absent, the perk type as an enumeration value).
template <typename Record, typename... Kinds>
struct RecordField {
  std::string_view name;
  std::variant<Kinds Record::*...> member;
};

}  // namespace brinewick
