#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/nrbf/MemberType.h"

namespace engine::nrbf {

// What a class record says about its class; shared by every record of that class. Texts are views,
// as in MemberType.
struct ClassInfo {
  struct Member {
    std::string_view name;
    MemberType type;

    bool operator==(const Member&) const = default;
  };

  std::string_view name;
  std::string_view library;  // empty for a system class
  std::vector<Member> members;
  // A boxed value (an enumeration value, a struct): written inline, with a fresh negative id, at
  // each place that holds it. The reader sets it for classes whose first record has a negative id.
  bool isValueType = false;

  std::optional<std::size_t> MemberIndex(std::string_view member) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (members[i].name == member) return i;
    }
    return std::nullopt;
  }
};

}  // namespace engine::nrbf
