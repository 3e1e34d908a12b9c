#pragma once

#include <QStringList>
#include <deque>
#include <vector>

#include "platform/dialogs.h"

namespace pemblor {

// Dialogs that answer from queues instead of asking a person: for tests and for the command
// line, which replays what a user would click. An empty queue answers "cancel" (or "no").
class ScriptedDialogs : public Dialogs {
  public:
    struct SaveRequest {
        QString Filter, FileName, InitialFolder;
    };
    struct MessageShown {
        QString Title, Text;
    };

    std::deque<std::optional<OpenChoice>> OpenAnswers;
    std::deque<std::optional<QString>> SaveAnswers;
    std::deque<std::optional<FontSelection>> FontAnswers;
    std::deque<bool> ConfirmAnswers;

    QStringList OpenFilters;
    std::vector<SaveRequest> SaveRequests;
    std::vector<FontSelection> FontRequests;
    std::vector<MessageShown> Messages;
    std::vector<MessageShown> Confirms;

    // Queues an open answer for path, its title being the file name.
    void AnswerOpen(const QString& path);
    void AnswerSave(const QString& path) { SaveAnswers.emplace_back(path); }

    std::optional<OpenChoice> OpenFile(const QString& filter) override;
    std::optional<QString> SaveFile(const QString& filter, const QString& fileName,
                                    const QString& initialFolder) override;
    std::optional<FontSelection> ChooseFont(const FontSelection& current) override;
    void Message(const QString& title, const QString& text) override;
    bool Confirm(const QString& title, const QString& text) override;
};

}  // namespace pemblor
