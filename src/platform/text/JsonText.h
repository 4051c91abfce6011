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
  // is an error, not its end.
  template <unsigned FLAGS = FILE_FLAGS>
  static rapidjson::ParseResult Parse(std::string_view text, rapidjson::Document& document) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    document.ParseStream<FLAGS>(stream);
    return Checked(document, stream, text.size());
  }
  template <class Handler>
  static rapidjson::ParseResult Parse(std::string_view text, Handler& handler) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    return Checked(reader.Parse<FILE_FLAGS>(stream, handler), stream, text.size());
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
  static rapidjson::ParseResult Checked(rapidjson::ParseResult result, const rapidjson::MemoryStream& stream,
                                        std::size_t size) {
    if (result && stream.Tell() < size) return {rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell()};
    return result;
  }
};

}  // namespace engine
