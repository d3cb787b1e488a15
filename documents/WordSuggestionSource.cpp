#include "WordSuggestionSource.h"

#include <QCoreApplication>

#include "Lexicon.h"
#include "LexiconFile.h"
#include "clsOriya.h"

struct WordSuggestionSource::Loaded {
    tamberlo::clsOriya engine;
    std::unique_ptr<tamberlo::suggest::Lexicon> lexicon;
    std::string error;
};

WordSuggestionSource::WordSuggestionSource(const std::string& lexiconPath) {
    loading_ = std::async(std::launch::async, [lexiconPath] {
        auto loaded = std::make_shared<Loaded>();
        loaded->engine.init();
        loaded->lexicon = tamberlo::suggest::loadLexicon(lexiconPath, loaded->error);
        return loaded;
    });
}

WordSuggestionSource::~WordSuggestionSource() {
    if (loading_.valid()) loading_.wait();
}

void WordSuggestionSource::settle() {
    if (settled_ || !loading_.valid()) return;
    if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    loaded_ = loading_.get();
    settled_ = true;
    if (loaded_->lexicon) {
        suggester_ = std::make_unique<tamberlo::suggest::Suggester>(loaded_->engine, loaded_->lexicon.get(), &userWords_);
    } else if (report_) {
        report_(QStringLiteral("Word suggestions are off: %1.\n\nEverything else works as usual; installing "
                               "Tamberlo again brings the word list back.")
                    .arg(QString::fromStdString(loaded_->error)));
    }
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
    return loaded_ ? QString::fromStdString(loaded_->error) : QString();
}

std::string installedLexiconPath() {
    return tamberlo::suggest::lexiconPathFor(QCoreApplication::applicationDirPath().toStdString());
}
