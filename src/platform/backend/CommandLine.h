#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A program's options read strictly, one at a time: each option at most once, every value present and
// every number whole (or, for a decimal, all of it a number) and in range. Whatever is wrong is an Error
// whose what() says so; the program prints it with its usage and exits 2.
class CommandLine {
 public:
  class Error : public std::invalid_argument {
   public:
    using std::invalid_argument::invalid_argument;
  };

  // The arguments after the program's name.
  explicit CommandLine(std::vector<std::string_view> args) : args_(std::move(args)) {}

  // The next option's name; none at the end. An option given before is an Error.
  std::optional<std::string_view> Next();
  // The current option's value (the argument after it); an Error when there is none.
  std::string_view Value();
  // The value as a whole number from `min` to `max` (never negative).
  std::uint64_t Whole(std::uint64_t min, std::uint64_t max) { return WholeNumber(option_, Value(), min, max); }
  int Whole(int min, int max) { return static_cast<int>(WholeNumber(option_, Value(), min, max)); }
  // The value as a decimal number above `above`, at most `max`.
  float Decimal(float above, float max);

  // `text` as a whole number from `min` to `max`, named `what` in the error (an option, a query key).
  static std::uint64_t WholeNumber(std::string_view what, std::string_view text, std::uint64_t min, std::uint64_t max);

 private:
  std::vector<std::string_view> args_;
  std::size_t next_ = 0;
  std::string_view option_;
  std::set<std::string_view> seen_;
};

}  // namespace engine
