/*
 * Feeds a whole document to expat and passes its callbacks to an `XmlHandler`. `parseXml` keeps a
 * `Parse` on its stack as the callbacks' context; each goes through `deliver`, which holds back
 * what the handler throws until the parser has returned, when `parseXml` throws it again.
 */
#include "platform/storage/Xml.h"

#include <expat.h>
#include <fmt/core.h>

#include <climits>
#include <exception>
#include <memory>

namespace tib {
namespace {

struct Parse {
  XML_Parser parser;
  XmlHandler& handler;
  std::exception_ptr thrown;
};

/// An exception must not unwind through the C parser.
void deliver(void* context, auto&& call) {
  Parse& parse = *static_cast<Parse*>(context);
  // Expat may still make a few calls after being stopped; the handler gets none of them.
  if (parse.thrown) return;
  try {
    call(parse.handler);
  } catch (...) {
    parse.thrown = std::current_exception();
    XML_StopParser(parse.parser, XML_FALSE);
  }
}

void onStart(void* context, const char* name, const char** pairs) {
  deliver(context, [&](XmlHandler& handler) {
    ValueMap attributes;
    // Names and values alternate, and a null pointer ends them.
    for (; *pairs; pairs += 2) attributes.emplace(pairs[0], pairs[1]);
    handler.startElement(name, std::move(attributes));
  });
}

void onEnd(void* context, const char* name) {
  deliver(context, [&](XmlHandler& handler) { handler.endElement(name); });
}

void onText(void* context, const char* text, int length) {
  deliver(context, [&](XmlHandler& handler) { handler.characters({text, static_cast<size_t>(length)}); });
}

}  // namespace

std::optional<std::string> parseXml(std::string_view document, XmlHandler& handler) {
  // `XML_Parse` takes the length as an int.
  if (document.size() > INT_MAX) return "the document is too large";
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                            XML_ParserFree);
  if (!parser) throw std::bad_alloc();
  Parse parse{parser.get(), handler, nullptr};
  XML_SetUserData(parse.parser, &parse);
  XML_SetElementHandler(parse.parser, onStart, onEnd);
  XML_SetCharacterDataHandler(parse.parser, onText);

  const XML_Status status =
      XML_Parse(parse.parser, document.data(), static_cast<int>(document.size()), XML_TRUE);
  // Comes before the status, since stopping the parser also makes it report an error.
  if (parse.thrown) std::rethrow_exception(parse.thrown);
  if (status == XML_STATUS_OK) return std::nullopt;
  return fmt::format("line {}: {}", XML_GetCurrentLineNumber(parse.parser),
                     XML_ErrorString(XML_GetErrorCode(parse.parser)));
}

}  // namespace tib
