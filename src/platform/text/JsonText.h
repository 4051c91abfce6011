#pragma once

#include <cstdint>
#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <string>
#include <string_view>

namespace engine {

// What the game's JSON readers and writers share on top of the parser: the parse flags for files, parse
// errors as text, and the texts of strings and numbers as the game writes them.
class JsonText {
 public:
  // Files the player's machine holds: UTF-8 checked, and nesting kept off the call stack. Numbers of up to
  // 15 digits and 22 places either side of the point read exactly.
  static constexpr unsigned FILE_FLAGS =
      rapidjson::kParseDefaultFlags | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag;
  // Every number read exactly too, so that any float written shortest reads back to the same bits. A second
  // copy of the parser: only for the save tool's JSON, the web build keeps one.
  static constexpr unsigned EXACT_FLAGS = FILE_FLAGS | rapidjson::kParseFullPrecisionFlag;

  // Parses `text` into a document or through a reader of events. A NUL byte before the end of the text
  // is an error, not its end, and so is a string that is not UTF-8.
  template <unsigned FLAGS = FILE_FLAGS>
  static rapidjson::ParseResult Parse(std::string_view text, rapidjson::Document& document) {
    rapidjson::ParseResult result;
    auto events = [&](rapidjson::Document& handler) { return static_cast<bool>(result = Run<FLAGS>(text, handler)); };
    document.Populate(events);
    return result;
  }
  template <class Handler>
  static rapidjson::ParseResult Parse(std::string_view text, Handler& handler) {
    return Run<FILE_FLAGS>(text, handler);
  }

  // "parse error at byte 12: Invalid value."
  static std::string ErrorText(const rapidjson::ParseResult& result);

  // Strict: no overlong forms, no surrogates, nothing past U+10FFFF.
  static bool IsUtf8(std::string_view text);

  // `text` quoted and escaped; bytes that are not UTF-8 are written as U+FFFD.
  static std::string Quoted(std::string_view text);

  // The shortest text that reads back to the same value, with a fraction or an exponent ("0.1", "2.0",
  // "1e+16"); NaN and the infinities as null.
  static std::string Number(double value);
  static std::string Number(float value);

  // The bytes of a string value, NUL bytes included.
  static std::string_view View(const rapidjson::Value& string) { return {string.GetString(), string.GetStringLength()}; }

  // The member `key` of an object, or null when it has none (or is not an object).
  static const rapidjson::Value* Find(const rapidjson::Value& object, std::string_view key);

  // The member `key` of an object, of the kind asked for; throws std::runtime_error naming `key` when
  // there is none or it is of another kind.
  static const rapidjson::Value& ObjectMember(const rapidjson::Value& object, std::string_view key);
  static const rapidjson::Value& ArrayMember(const rapidjson::Value& object, std::string_view key);
  static std::string TextMember(const rapidjson::Value& object, std::string_view key);
  static std::int32_t IntMember(const rapidjson::Value& object, std::string_view key);
  static double NumberMember(const rapidjson::Value& object, std::string_view key);

  // Writes an already formed text (Quoted, Number) through a rapidjson writer, as a key or a value.
  template <class Writer>
  static void Raw(Writer& writer, const std::string& text, rapidjson::Type type) {
    writer.RawValue(text.data(), text.size(), type);
  }
  template <class Writer>
  static void String(Writer& writer, std::string_view text) {
    Raw(writer, Quoted(text), rapidjson::kStringType);
  }

 private:
  // Passes the parser's events on, refusing a string that is not UTF-8: the parser lets an escaped lone
  // \udc00-\udfff through as one.
  template <class Handler>
  struct Utf8Strings {
    Handler& next;
    bool refused = false;

    bool Null() { return next.Null(); }
    bool Bool(bool value) { return next.Bool(value); }
    bool Int(int value) { return next.Int(value); }
    bool Uint(unsigned value) { return next.Uint(value); }
    bool Int64(std::int64_t value) { return next.Int64(value); }
    bool Uint64(std::uint64_t value) { return next.Uint64(value); }
    bool Double(double value) { return next.Double(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) { return next.RawNumber(text, length, copy); }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
      return Allowed(text, length) && next.String(text, length, copy);
    }
    bool StartObject() { return next.StartObject(); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
      return Allowed(text, length) && next.Key(text, length, copy);
    }
    bool EndObject(rapidjson::SizeType members) { return next.EndObject(members); }
    bool StartArray() { return next.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return next.EndArray(elements); }

    bool Allowed(const char* text, rapidjson::SizeType length) {
      refused = !IsUtf8({text, length});
      return !refused;
    }
  };

  template <unsigned FLAGS, class Handler>
  static rapidjson::ParseResult Run(std::string_view text, Handler& handler) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    Utf8Strings<Handler> checked{handler};
    const rapidjson::ParseResult result = reader.Parse<FLAGS>(stream, checked);
    if (checked.refused) return {rapidjson::kParseErrorStringInvalidEncoding, result.Offset()};
    if (result && stream.Tell() < text.size()) return {rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell()};
    return result;
  }
};

}  // namespace engine
