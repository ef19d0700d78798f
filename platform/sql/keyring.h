#pragma once
// Passwords in the desktop keyring (Secret Service through qtkeychain). No
// plain-text fallback: without a keyring a password is simply not had.
#include <QString>
#include <optional>

namespace sql {

inline constexpr const char* kKeyringService = "kvqc";

struct KeyringResult {
  bool ok = false;
  QString message;  // why not, in the keyring's words; never the password
};

// Stores the password under (kvqc, key); waits for the keyring to answer.
KeyringResult storePassword(const QString& key, const QString& password);
// The password under (kvqc, key), or nothing with the reason in `why`.
std::optional<QString> readPassword(const QString& key, QString* why = nullptr);
KeyringResult deletePassword(const QString& key);

}  // namespace sql
