#pragma once

#include <QFileInfo>
#include <QStringList>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/dialogs.h"

namespace pemblor {

// Dialogs that answer from queues instead of asking a person, so tests and benchmarks can click
// through the windows unattended. An empty queue answers "cancel" (or "no"). Header only: the
// benchmarks use it without the test support library.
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
    std::deque<std::optional<int>> ChooseAnswers;  // empty: closed without an answer
    std::vector<MessageShown> Questions;

    QStringList OpenFilters;
    std::vector<SaveRequest> SaveRequests;
    std::vector<FontSelection> FontRequests;
    std::vector<MessageShown> Messages;
    std::vector<MessageShown> Confirms;

    // Queues an open answer for path, its title being the file name.
    void AnswerOpen(const QString& path) {
        OpenAnswers.emplace_back(OpenChoice{path, QFileInfo(path).fileName()});
    }
    void AnswerSave(const QString& path) { SaveAnswers.emplace_back(path); }
    // Runs while a save dialog is "open": what a real dialog does to the windows meanwhile.
    std::function<void()> OnSave;

    std::optional<OpenChoice> OpenFile(const QString& filter) override {
        OpenFilters << filter;
        return TakeFront(OpenAnswers);
    }
    std::optional<QString> SaveFile(const QString& filter, const QString& fileName,
                                    const QString& initialFolder) override {
        SaveRequests.push_back({filter, fileName, initialFolder});
        if (OnSave) OnSave();
        return TakeFront(SaveAnswers);
    }
    std::optional<FontSelection> ChooseFont(const FontSelection& current) override {
        FontRequests.push_back(current);
        return TakeFront(FontAnswers);
    }
    void Message(const QString& title, const QString& text) override {
        Messages.push_back({title, text});
    }
    std::optional<int> Choose(const QString& title, const QString& text,
                              const QStringList&) override {
        Questions.push_back({title, text});
        return TakeFront(ChooseAnswers);
    }
    bool Confirm(const QString& title, const QString& text) override {
        Confirms.push_back({title, text});
        return TakeFront(ConfirmAnswers);
    }

  private:
    // An empty queue answers with T{}: cancel, or "no".
    template <typename T>
    static T TakeFront(std::deque<T>& queue) {
        T value{};
        if (!queue.empty()) {
            std::swap(value, queue.front());
            queue.pop_front();
        }
        return value;
    }
};

}  // namespace pemblor
