/*
 * Keeps integers in an INI file through QSettings and turns a registry-style key into the path of
 * such a file. The folder override is shared by the whole process and read at each UserStoreFile
 * call, so it affects only paths asked for afterwards.
 */
#include "platform/ui/IniStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace ui {

namespace {
std::string userFolder;

QString Key(const std::string& section, const std::string& ident)
{
    return QString::fromStdString(section) + "/" + QString::fromStdString(ident);
}
} // namespace

TIniStore::TIniStore(const std::string& fileName)
    : s_(std::make_unique<QSettings>(QString::fromStdString(fileName), QSettings::IniFormat))
{
}

TIniStore::~TIniStore() = default;

int TIniStore::ReadInteger(const std::string& section, const std::string& ident, int defaultValue)
{
    bool ok = false;
    const int v = s_->value(Key(section, ident)).toInt(&ok);
    // A missing value and text that is no integer both leave ok false.
    return ok ? v : defaultValue;
}

void TIniStore::WriteInteger(const std::string& section, const std::string& ident, int value)
{
    s_->setValue(Key(section, ident), value);
    s_->sync();
}

std::string TIniStore::UserStoreFile(const std::string& key)
{
    QString folder = QString::fromStdString(userFolder);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QString name = QString::fromStdString(key);
    // Keeps the key one file name instead of nested folders: A\B/C becomes A_B_C.ini.
    name.replace('\\', '_').replace('/', '_');
    QDir().mkpath(folder);
    return QDir(folder).filePath(name + ".ini").toStdString();
}

void TIniStore::SetUserStoreFolder(const std::string& folder) { userFolder = folder; }

} // namespace ui
