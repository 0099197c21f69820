/*
 * Builds the system's dialogs as sheets: alerts, sharing, mail, the store page and the review
 * request. All but alerts leave a trace of the request in the shared Dialogs record before the
 * sheet is presented. Button callbacks carry the outcome back to the caller, and a mail leaves
 * through openURL as a mailto address.
 */
#include "platform/services/Dialogs.h"

#include <fmt/core.h>

#include <cctype>

#include "platform/services/Addresses.h"
#include "platform/services/sheets/Sheet.h"
#include "platform/storage/LocalizedStrings.h"

namespace tib {
namespace {

std::string percentEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    // The test for ASCII keeps the locale from letting other bytes through. Text is encoded byte
    // by byte: a space gives %20, and a two-byte UTF-8 letter gives two escapes.
    const bool isPlain = c < 0x80 && (std::isalnum(c) || c == '@' || c == '.' || c == '-' || c == '_');
    encoded += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

/// A sheet with a text beside a picture, if there is one, and a button that closes it.
void showPictureAndText(std::string title, std::optional<Image> picture, double pictureWidth,
                        std::string text, std::function<void()> onClose) {
  // Captures copies, since the sheet may paint after this function has returned. With a picture
  // 180 wide, the text starts 192 points in.
  const auto paintBody = [=](Canvas& canvas, Rect body) {
    const double indent = picture ? pictureWidth + 12 : 0;
    if (picture) canvas.picture(*picture, {body.origin, {pictureWidth, body.size.height}});
    canvas.text(text, {body.minX() + indent, body.minY(), body.size.width - indent, body.size.height}, 14,
                paint::ink, picture ? TextAlignment::left : TextAlignment::center);
  };
  // The width allows for the picture even when there is none: a share sheet is 400 wide either
  // way.
  Sheet::present({std::move(title),
                  {pictureWidth + 220, 130},
                  paintBody,
                  {Sheet::button("Close", paint::red, std::move(onClose))}});
}

}  // namespace

void showAlert(std::string title, std::string message, std::vector<std::string> buttons,
               std::function<void(int index)> onButton) {
  // An empty list would leave the player no button to press.
  if (buttons.empty()) buttons = {"OK"};
  std::vector<Sheet::Button> row;
  for (int index = 0; index < std::ssize(buttons); ++index) {
    // The first button is red only if there is another: "No" and "Yes" give red and green, a lone
    // "OK" is green.
    const bool cancels = index == 0 && buttons.size() > 1;
    row.push_back({buttons[index], buttons[index], cancels ? paint::red : paint::green, [onButton, index] {
                     if (onButton) onButton(index);
                   }});
  }
  Sheet::present(Sheet::message(std::move(title), std::move(message), {}, std::move(row)));
}

void showShareSheet(SharedItems items) {
  // Recorded as it was given, before the leading line breaks are cut for display.
  Dialogs::shared().lastShared = items;
  // Text of nothing but line breaks has no such position; the search then gives npos, and the
  // erase empties the text.
  items.text.erase(0, items.text.find_first_not_of('\n'));
  showPictureAndText(localizedString("sheetShare"), std::move(items.picture), 180, std::move(items.text), {});
}

bool canSendMail() { return Dialogs::shared().mailAvailable; }

void composeMail(Mail mail, std::function<void(MailResult)> onFinish) {
  // Returns without calling onFinish, so a caller that waits for a result must ask canSendMail
  // first.
  if (!canSendMail()) return;
  Dialogs::shared().lastMail = mail;
  // Lets the buttons report without each checking for an absent callback.
  const auto finish = [onFinish](MailResult result) {
    if (onFinish) onFinish(result);
  };
  const std::string address = fmt::format("mailto:{}?subject={}&body={}", percentEncoded(mail.recipient),
                                          percentEncoded(mail.subject), percentEncoded(mail.body));
  // Here "sent" means only that openURL accepted the address; whether the player then sends the
  // mail is not known.
  const auto send = [=] { finish(openURL(address) ? MailResult::sent : MailResult::failed); };
  Sheet::present(Sheet::message(mail.subject, mail.recipient, localizedString("sheetMailRemark"),
                                {Sheet::button("Cancel", paint::red, [=] { finish(MailResult::cancelled); }),
                                 Sheet::button("Write", paint::green, send)}));
}

std::string storePageName(const StorePage& page) {
  // The pattern comes from the string table at run time, so it is not checked at compile time: a
  // placeholder unfit for an integer makes fmt throw.
  return page.title.empty() ? fmt::format(fmt::runtime(localizedString("sheetStoreItem")), page.item)
                            : page.title;
}

/// As the store shows a product: its picture, its name, and what it costs, which here is nothing.
void showStorePage(StorePage page, std::function<void()> onFinish) {
  // The record must be made before the icon is moved out of the page below.
  Dialogs::shared().lastStorePage = page;
  constexpr double pictureWidth = 78;
  const std::string name = storePageName(page);
  const std::string remark = localizedString("sheetNoMoney");
  const std::optional<Image> icon = std::move(page.icon);
  const auto paintBody = [=](Canvas& canvas, Rect body) {
    // With an icon the words begin 78 + 12 = 90 points in; without one they take the whole width.
    const double indent = icon ? pictureWidth + 12 : 0;
    if (icon) canvas.picture(*icon, {body.origin, {pictureWidth, body.size.height}});
    const Rect words{body.minX() + indent, body.minY(), body.size.width - indent, body.size.height};
    canvas.heading(name, {words.minX(), words.minY() + 8, words.size.width, 40}, 26);
    canvas.text(remark, {words.minX(), words.minY() + 56, words.size.width, 60}, 12, paint::faintInk);
  };
  Sheet::present({localizedString("sheetStore"),
                  {pictureWidth + 220, 130},
                  paintBody,
                  {Sheet::button("Close", paint::red, std::move(onFinish))}});
}

void requestReview() {
  ++Dialogs::shared().reviewRequests;
  Sheet::present(Sheet::message(localizedString("sheetReviewTitle"), localizedString("sheetReviewText"),
                                localizedString("sheetReviewRemark"), {Sheet::button("OK", paint::green)}));
}

}  // namespace tib
