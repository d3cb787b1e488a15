// Every key of the settings store with its default, in one place, and the one way to read and
// write them. The store itself is QSettings (the organisation and application names that
// main() sets choose its file).
#pragma once

#include <QLatin1StringView>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace settings {

template <typename T>
struct Key {
    QLatin1StringView name;
    T fallback;  // what a store without the key holds
};

// Options: one choice for every document window, kept across runs.
inline constexpr Key<bool> UnicodeOutput{QLatin1StringView("Options/UnicodeOutput"), false};
inline constexpr Key<bool> WordWrap{QLatin1StringView("Options/WordWrap"), false};
inline constexpr Key<bool> OdiaDigits{QLatin1StringView("Options/OdiaDigits"), false};
inline constexpr Key<bool> WordSuggestions{QLatin1StringView("Options/WordSuggestions"), true};
// Off until the user turns it on: on real Odia text the spell check flags about one correct word
// in sixteen, too many to underline unasked.
inline constexpr Key<bool> CheckSpelling{QLatin1StringView("Options/CheckSpelling"), false};
// The Unicode view's font family; empty: the default Odia font.
inline constexpr Key<QLatin1StringView> OdiaFont{QLatin1StringView("Options/OdiaFont"), QLatin1StringView()};
// The panes' text sizes in points last zoomed to; 0: the normal size.
inline constexpr Key<int> InputTextSize{QLatin1StringView("Options/InputTextSize"), 0};
inline constexpr Key<int> OdiaTextSize{QLatin1StringView("Options/OdiaTextSize"), 0};
// The folder the file dialogs open in: the one last chosen in any of them.
inline constexpr Key<QLatin1StringView> LastFolder{QLatin1StringView("Options/LastFolder"), QLatin1StringView()};

// The recent-file list: a group of keys RecentFile1, RecentFile2, ..., newest first.
inline constexpr QLatin1StringView RecentFilesGroup("Recent Files");
inline constexpr QLatin1StringView RecentFileEntry("RecentFile");

inline bool read(const Key<bool>& key) { return QSettings().value(key.name, key.fallback).toBool(); }
inline int read(const Key<int>& key) { return QSettings().value(key.name, key.fallback).toInt(); }
inline QString read(const Key<QLatin1StringView>& key) {
    return QSettings().value(key.name, QString(key.fallback)).toString();
}

inline void write(const Key<bool>& key, bool value) { QSettings().setValue(key.name, value); }
inline void write(const Key<int>& key, int value) { QSettings().setValue(key.name, value); }
inline void write(const Key<QLatin1StringView>& key, const QString& value) { QSettings().setValue(key.name, value); }

}  // namespace settings
