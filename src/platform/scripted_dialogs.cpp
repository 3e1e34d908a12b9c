/*
 * Stands in for the real dialogs by taking answers from queues filled beforehand. Each request is
 * recorded before its answer is taken, so a call that finds its queue empty still leaves a trace.
 * Message has nothing to answer and is only recorded.
 */
#include "platform/scripted_dialogs.h"

#include <QFileInfo>

namespace pemblor {

namespace {
// An empty queue answers with T{}: cancel, or "no".
template <typename T>
T TakeFront(std::deque<T>& queue) {
    T value{};
    if (!queue.empty()) {
        // Swapped out first because pop_front destroys the element; front() on an empty deque is
        // undefined, hence the test above.
        std::swap(value, queue.front());
        queue.pop_front();
    }
    return value;
}
}  // namespace

void ScriptedDialogs::AnswerOpen(const QString& path) {
    // The choice carries the full path and its last part: "/a/b.png" is queued with "b.png".
    OpenAnswers.emplace_back(OpenChoice{path, QFileInfo(path).fileName()});
}

std::optional<OpenChoice> ScriptedDialogs::OpenFile(const QString& filter) {
    OpenFilters << filter;
    return TakeFront(OpenAnswers);
}

std::optional<QString> ScriptedDialogs::SaveFile(const QString& filter, const QString& fileName,
                                                 const QString& initialFolder) {
    SaveRequests.push_back({filter, fileName, initialFolder});
    return TakeFront(SaveAnswers);
}

std::optional<FontSelection> ScriptedDialogs::ChooseFont(const FontSelection& current) {
    FontRequests.push_back(current);
    return TakeFront(FontAnswers);
}

void ScriptedDialogs::Message(const QString& title, const QString& text) {
    Messages.push_back({title, text});
}

bool ScriptedDialogs::Confirm(const QString& title, const QString& text) {
    Confirms.push_back({title, text});
    return TakeFront(ConfirmAnswers);
}

}  // namespace pemblor
