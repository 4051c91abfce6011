#include "platform/settings/SettingsCodec.h"

#include <limits>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "platform/text/JsonText.h"
#include "platform/text/Printable.h"

namespace engine {
namespace {

// Streams the file through the JSON parser and keeps the members that are integers in range or texts,
// skipping any other member (counting nesting, never building a tree), so one bad value costs only its
// own key. Anything that is not an object at the top is refused at its first token.
class FlatObjectReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, FlatObjectReader> {
 public:
  std::optional<SettingsCodec::Values> values;  // set at the top-level object's start
  std::string error;                            // every reason something was left out

  bool Null() { return Skip("null"); }
  bool Bool(bool) { return Skip("true or false"); }
  bool Double(double) { return Skip("a fractional number"); }
  bool StartArray() { return Enter("an array"); }
  bool EndArray(rapidjson::SizeType) { return Leave(); }

  bool Int(int value) { return StoreInteger(value); }
  bool Uint(unsigned value) { return StoreInteger(value); }
  bool Int64(std::int64_t value) { return StoreInteger(value); }
  bool Uint64(std::uint64_t value) {
    return value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
               ? Skip("a number outside the 32-bit integer range")
               : StoreInteger(static_cast<std::int64_t>(value));
  }

  bool String(const char* text, rapidjson::SizeType length, bool) {
    if (skipDepth > 0) return true;
    if (!values) return Refuse("a text");
    values->insert_or_assign(std::move(pendingKey), std::string(text, length));
    return true;
  }

  bool StartObject() {
    if (values || skipDepth > 0) return Enter("an object");
    values.emplace();
    return true;
  }
  bool Key(const char* name, rapidjson::SizeType length, bool) {
    if (skipDepth == 0) pendingKey.assign(name, length);
    return true;
  }
  bool EndObject(rapidjson::SizeType) { return skipDepth > 0 ? Leave() : true; }

  // A refusal stopped the parser and said why already.
  void ParseFailed(const rapidjson::ParseResult& result) {
    if (result.Code() != rapidjson::kParseErrorTermination) Note("invalid JSON: " + JsonText::ErrorText(result));
  }

 private:
  std::string pendingKey;
  std::size_t skipDepth = 0;  // nesting inside a member being skipped

  bool StoreInteger(std::int64_t value) {
    if (skipDepth > 0) return true;
    if (!values) return Refuse("a number");
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
      return Skip("a number outside the 32-bit integer range");
    }
    values->insert_or_assign(std::move(pendingKey), static_cast<std::int32_t>(value));
    return true;
  }

  // A member of the wrong kind is left out; the rest of the object is still read.
  bool Skip(const std::string& found) {
    if (skipDepth > 0) return true;
    if (!values) return Refuse(found);
    Note("setting \"" + Printable(pendingKey) + "\" holds " + found + ", not an integer or a text");
    return true;
  }

  bool Enter(const std::string& found) {
    if (skipDepth == 0 && !values) return Refuse(found);
    if (skipDepth == 0) Skip(found);
    ++skipDepth;
    return true;
  }

  bool Leave() {
    --skipDepth;
    return true;
  }

  bool Refuse(const std::string& found) {
    Note("the file holds " + found + ", not a JSON object");
    return false;
  }

  void Note(const std::string& reason) { error += (error.empty() ? "" : "; ") + reason; }
};

}  // namespace

SettingsCodec::Decoded SettingsCodec::Decode(std::string_view bytes) {
  // Editors on some systems start a UTF-8 file with a byte-order mark.
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  if (bytes.starts_with(BYTE_ORDER_MARK)) bytes.remove_prefix(BYTE_ORDER_MARK.size());
  FlatObjectReader reader;
  if (const rapidjson::ParseResult result = JsonText::Parse(bytes, reader); !result) reader.ParseFailed(result);
  return {std::move(reader.values), std::move(reader.error)};
}

std::string SettingsCodec::Encode(const Values& values) {
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
  writer.SetIndent(' ', 2);
  writer.StartObject();
  for (const auto& [key, value] : values) {
    JsonText::String(writer, key);
    if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) {
      writer.Int(*number);
    } else {
      JsonText::String(writer, std::get<std::string>(value));
    }
  }
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

}  // namespace engine
