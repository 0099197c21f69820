#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/Image.h"
#include "platform/services/Service.h"

// The system's dialogs, as sheets over the game. Each closes itself; nothing leaves the machine.

namespace tib {

/// `onButton` gets the index of the button that was pressed; 0 is the one that cancels.
void showAlert(std::string title, std::string message, std::vector<std::string> buttons = {"OK"},
               std::function<void(int index)> onButton = {});

struct SharedItems {
  std::string text;
  std::optional<Image> picture{};
};

void showShareSheet(SharedItems items);

struct Mail {
  std::string recipient;
  std::string subject;
  std::string body{};
};

enum class MailResult { cancelled, saved, sent, failed };

bool canSendMail();
/// Sending hands the mail to the player's mail program. Does nothing when no mail can be sent.
void composeMail(Mail mail, std::function<void(MailResult)> onFinish = {});

struct StorePage {
  int64_t item = 0;
  std::string title{};
  std::optional<Image> icon{};
  std::string affiliateToken{};
  std::string campaignToken{};
};

void showStorePage(StorePage page, std::function<void()> onFinish = {});

void requestReview();

/// What the dialogs were last asked to show.
struct Dialogs : Service<Dialogs> {
  bool mailAvailable = true;
  std::optional<SharedItems> lastShared;
  std::optional<Mail> lastMail;
  std::optional<StorePage> lastStorePage;
  int reviewRequests = 0;
};

}  // namespace tib
