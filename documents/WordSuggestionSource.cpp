/*
 * Loads the engine, the lexicon and the user's word list in a background task that the constructor
 * starts, and hands the result to the GUI thread only when a caller asks for it. Each accessor
 * first calls settle, which polls the future without blocking and, once the result is ready,
 * builds the suggester and spell checker from it. Until then those accessors return null and
 * knows() answers true, while finishLoading and legacyCodeJudge block until loading ends. remember
 * and writeUserWords both replace userWords_ and then go through userWordsTaken, which clears the
 * spell check's memory and emits userWordsChanged.
 */
#include "WordSuggestionSource.h"

#include <QCoreApplication>

#include "EngineText.h"
#include "Lexicon.h"
#include "LexiconFile.h"
#include "LexiconJudge.h"
#include "clsOriya.h"

// Everything the task makes. The suggester and spell checker point into its engine and lexicon, so
// loaded_ keeps it for as long as they live.
struct WordSuggestionSource::Loaded {
    tamberlo::clsOriya engine;
    std::shared_ptr<const tamberlo::suggest::Lexicon> lexicon;
    std::string error;
    std::optional<std::string> userText;
    QString userError;
};

WordSuggestionSource::WordSuggestionSource(const std::string& lexiconPath, UserWordsStore store)
    : store_(std::move(store)) {
    // The lambda captures the path and the read function by value, not this, so the task touches
    // nothing of the object while it runs.
    loading_ = std::async(std::launch::async, [lexiconPath, read = store_.read] {
        auto loaded = std::make_shared<Loaded>();
        // Without a read function the list counts as read and empty, so settle marks it readable.
        // A failed read leaves userText empty and userError set.
        loaded->userText = read ? read(loaded->userError) : std::optional<std::string>(std::string());
        loaded->engine.init();
        loaded->lexicon = tamberlo::suggest::loadLexicon(lexiconPath, loaded->error);
        return loaded;
    });
}

WordSuggestionSource::~WordSuggestionSource() {
    // The object is never destroyed while the task is still running.
    if (loading_.valid()) loading_.wait();
}

void WordSuggestionSource::settle() {
    if (settled_ || !loading_.valid()) return;
    // A zero-second poll: settle never blocks, so an early caller gets null now and a result on a
    // later call.
    if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get() may be called only once; settled_ keeps any later call from reaching it.
    loaded_ = loading_.get();
    settled_ = true;
    if (loaded_->userText) {
        userWords_ = tamberlo::suggest::UserWords::fromText(*loaded_->userText);
        userWordsReadable_ = true;
    } else if (report_) {
        report_(QStringLiteral("Your own words cannot be used: %1. The words you accept are kept only until "
                               "Tamberlo ends.")
                    .arg(loaded_->userError));
    }
    if (loaded_->lexicon) {
        // Both are given the address of userWords_, so later assignments to the list reach them
        // without a rebuild.
        suggester_ = std::make_unique<tamberlo::suggest::Suggester>(loaded_->engine, loaded_->lexicon.get(), &userWords_);
        spellChecker_ = std::make_unique<tamberlo::suggest::SpellChecker>(*loaded_->lexicon, &userWords_);
    } else if (report_) {
        report_(QStringLiteral("Word suggestions are off: %1.\n\nEverything else works as usual; installing "
                               "Tamberlo again brings the word list back.")
                    .arg(QString::fromStdString(loaded_->error)));
    }
    emit loaded();
}

void WordSuggestionSource::remember(std::u16string_view odia) {
    // A word already in the list writes nothing and emits no signal.
    if (userWords_.contains(odia)) return;
    if (store_.write && userWordsReadable_) {
        QString error;
        // The file is read again and the word added to what is there now, so edits made outside
        // since loading survive. The word is taken even when the write fails.
        if (std::optional<std::string> now = store_.read(error)) {
            auto list = tamberlo::suggest::UserWords::fromText(*now);
            list.add(odia);
            if (!store_.write(list.text(), error)) reportKeepFailure(error);
            userWords_ = std::move(list);
            userWordsTaken();
            return;
        }
        // Unreadable now: it is left as it is, never replaced by what this run knows.
        userWordsReadable_ = false;
        reportKeepFailure(error);
    }
    userWords_.add(odia);
    userWordsTaken();
}

void WordSuggestionSource::reportKeepFailure(const QString& error) {
    // The user is told about a failed write once a run at most.
    if (!report_ || writeReported_) return;
    writeReported_ = true;
    report_(QStringLiteral("Your own words cannot be kept: %1.").arg(error));
}

void WordSuggestionSource::userWordsTaken() {
    // What the spell check remembers was judged with the old list.
    known_.clear();
    emit userWordsChanged();
}

std::optional<tamberlo::suggest::UserWords> WordSuggestionSource::readUserWords(QString& error) {
    // Without a store the list lives only in memory, so the in-memory list is what is returned.
    if (!store_.read) return userWords_;
    std::optional<std::string> text = store_.read(error);
    if (!text) return std::nullopt;
    return tamberlo::suggest::UserWords::fromText(*text);
}

bool WordSuggestionSource::writeUserWords(const tamberlo::suggest::UserWords& list, QString& error) {
    // Without a write function nothing is written, and the list is still taken.
    if (store_.write && !store_.write(list.text(), error)) return false;
    // Written whole from what was read just now, so the file may be written again from here on.
    userWordsReadable_ = true;
    userWords_ = list;
    userWordsTaken();
    return true;
}

void WordSuggestionSource::finishLoading() {
    if (loading_.valid()) loading_.wait();
    // After the wait, settle's zero-second poll finds the result ready.
    settle();
}

const tamberlo::suggest::SpellChecker* WordSuggestionSource::spellChecker() {
    settle();
    return spellChecker_.get();
}

bool WordSuggestionSource::knows(const QString& odia) {
    const tamberlo::suggest::SpellChecker* checker = spellChecker();
    if (!checker) return true;
    // A cached answer; userWordsTaken empties the cache whenever the list changes.
    if (const auto it = known_.constFind(odia); it != known_.constEnd()) return *it;
    const bool known = checker->isKnown(
        toU16View(odia));
    // Bounded: a text of more distinct words than this starts the memory again.
    if (known_.size() > 200000) known_.clear();
    known_.insert(odia, known);
    return known;
}

tamberlo::WordJudge WordSuggestionSource::legacyCodeJudge() {
    // Unlike the other accessors, this waits for the task, so a lexicon that loaded is always
    // there to judge with.
    if (!settled_ && loading_.valid()) loading_.wait();
    settle();
    // Built from the loaded lexicon while judge_ is still empty, then kept and returned on later
    // calls.
    if (!judge_ && loaded_) judge_ = tamberlo::suggest::lexiconJudge(loaded_->lexicon);
    return judge_;
}

bool WordSuggestionSource::ready() {
    settle();
    return settled_;
}

const tamberlo::suggest::Suggester* WordSuggestionSource::suggester() {
    settle();
    return suggester_.get();
}

QString WordSuggestionSource::error() {
    settle();
    // Empty while still loading.
    return loaded_ ? QString::fromStdString(loaded_->error) : QString();
}

std::string installedLexiconPath() {
    // Derived from the running program's directory, so the same rule serves the build tree and an
    // installation.
    return tamberlo::suggest::lexiconPathFor(QCoreApplication::applicationDirPath().toStdString());
}
