/*
 * Checks the property list reader, the texts for points, sizes and rectangles, and the XML parser
 * with its callbacks. Faulty input must give a null value, zeros or a described fault, however it
 * is cut or nested, while an exception from a handler passes through to the caller.
 */
#include <gmock/gmock.h>

#include "platform/storage/PropertyList.h"
#include "platform/storage/Xml.h"
#include "tests/support/TemporaryFolder.h"

namespace tib {
namespace {

constexpr std::string_view sample = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>text</key><string>Grüße &amp; €</string>
  <key>list</key><array><integer>-3</integer><real>1.5</real><true/><string/><dict/></array>
  <key>data</key><data>AP8=</data>
  <key>date</key><date>2001-01-02T00:00:00Z</date>
</dict></plist>)";

TEST(PropertyList, ReadsEveryKind) {
  // The data's four base64 characters stand for two bytes, 0 and 255. The date is 978307200, the
  // start of 2001 in Unix seconds, plus one day of 86400.
  const ValueMap expected = {{"text", "Grüße & €"},
                             {"list", ValueArray{-3, 1.5, true, "", ValueMap()}},
                             {"data", Bytes{0, 255}},
                             {"date", Date{978307200 + 86400}}};
  EXPECT_TRUE(parsePropertyList(sample) == Value(expected));
}

TEST(PropertyList, ATruncatedOrBottomlessListIsNull) {
  // Runs through every proper prefix, from no text at all to one that lacks just the last bracket.
  for (size_t length = 0; length < sample.size(); ++length) {
    EXPECT_TRUE(parsePropertyList(sample.substr(0, length)).isNull()) << length;
  }
  std::string opening, closing;
  for (int i = 0; i < 100000; ++i) opening += "<array>", closing += "</array>";
  // Every array is closed, so the depth alone is the reason to refuse the list; following it down
  // 100000 levels could exhaust the stack.
  EXPECT_TRUE(parsePropertyList("<plist>" + opening + closing + "</plist>").isNull());
}

TEST(PropertyList, GeometryTextsGiveZerosWhenMalformed) {
  EXPECT_EQ(rectFromString("{{1, -2}, {3.5,4}}"), Rect(1, -2, 3.5, 4));
  EXPECT_EQ(sizeFromString(" { 5 , 6 } "), Size(5, 6));
  // The last number overflows a double and nan is no coordinate; both count as malformed.
  for (const char* text : {"", "{1}", "{1,2", "1,2", "{1,x}", "{1,nan}", "{1,1e999}", "{{1,2},{3}}"}) {
    EXPECT_EQ(pointFromString(text), Point()) << text;
    EXPECT_EQ(rectFromString(text), Rect()) << text;
  }
}

struct Transcript : XmlHandler {
  void startElement(std::string_view name, const Value& attributes) override {
    if (name == "throw") throw std::logic_error("handler");
    text.append("<").append(name).append(">");
    // Parses a second document into the same handler while the outer parse is still under way.
    if (name == "include") parseXml(attributes["xml"].asText(), *this);
  }
  void endElement(std::string_view) override { text += "</>"; }
  void characters(std::string_view run) override { text += run; }
  std::string text;
};

TEST(Xml, IsReentrantAndKeepsWhatCameBeforeAFault) {
  Transcript transcript;
  const auto fault = parseXml("<a><include xml='&lt;b>x&lt;/b>'/>y\n</wrong>", transcript);
  EXPECT_EQ(transcript.text, "<a><include><b>x</></>y\n");
  EXPECT_THAT(fault.value_or(""), testing::StartsWith("line 2"));
  EXPECT_THROW(parseXml("<a><throw/></a>", transcript), std::logic_error);
}

TEST(Xml, NeverReadsAnExternalEntity) {
  const TemporaryFolder folder;
  Transcript transcript;
  parseXml("<!DOCTYPE a [<!ENTITY e SYSTEM '" + folder.write("secret", "secret") + "'>]><a>&e;</a>",
           transcript);
  // The file exists and can be read, so only a parser that leaves the entity alone gives an empty
  // element.
  EXPECT_EQ(transcript.text, "<a></>");
}

}  // namespace
}  // namespace tib
