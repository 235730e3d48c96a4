// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The maker's web pages and mail addresses. They are settings, read from the
// per-user store at every use; the defaults lie under the reserved .example
// domain so that an unconfigured copy never contacts a real server.

#include <QString>
#include <QUrl>

namespace pellatra {

enum class MakerAddress {
    HomePage,
    FreewarePage,
    SuggestionPage,
    SuggestionsMail,
    SupportMail,
};

// The settings key (in group "Internet") and the default value.
QString makerAddressKey(MakerAddress which);
QString makerAddressDefault(MakerAddress which);

// The configured text: a web address, or a bare mail address for the two
// mail items.
QString makerAddressText(MakerAddress which);

// What the desktop is asked to open: the web address as it stands, or a
// mailto: address for the mail items. Invalid when the setting is not a
// usable address.
QUrl makerAddressUrl(MakerAddress which);

} // namespace pellatra
