/*
 * Checks an address's scheme, then passes it to the installed opener or, while that is empty, to
 * Qt's desktop services.
 */
#include "platform/ui/UrlOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <strings.h>

namespace ui {

namespace {

TURLOpener opener;

bool StartsNoCase(const std::string& s, const char* prefix)
{
    const size_t n = std::char_traits<char>::length(prefix);
    // The size test comes first, so a string shorter than the prefix is refused uncompared:
    // "http:/" has 6 characters against 7.
    return s.size() >= n && strncasecmp(s.data(), prefix, n) == 0;
}

} // namespace

bool IsOpenableURL(const std::string& url)
{
    return StartsNoCase(url, "http://") || StartsNoCase(url, "https://") || StartsNoCase(url, "mailto:");
}

bool OpenURL(const std::string& url)
{
    if (!IsOpenableURL(url))
        return false;
    if (opener)
        opener(url);
    else
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    return true;
}

void SetURLOpener(TURLOpener o) { opener = std::move(o); }

} // namespace ui
