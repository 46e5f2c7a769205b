#pragma once

#include <QString>

// The four-digit service codes the "Kod" dialog asks for, one for the
// account page and one for every other page. They are installation settings
// (group "Kod", keys "KodKonta" and "KodInne"); without them nothing is
// accepted, so a service command stays locked until the office sets a code.
namespace ServiceCodes {

QString accountPageCode();
QString otherPagesCode();
// The code for the page of the main window with this index (0: the account page).
QString forPage(int page);

} // namespace ServiceCodes
