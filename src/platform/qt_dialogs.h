#pragma once

#include "platform/dialogs.h"

namespace pemblor {

// The real dialogs, parented to the window that asks.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    std::optional<OpenChoice> OpenFile(const QString& filter) override;
    std::optional<QString> SaveFile(const QString& filter, const QString& fileName,
                                    const QString& initialFolder) override;
    std::optional<FontSelection> ChooseFont(const FontSelection& current) override;
    void Message(const QString& title, const QString& text) override;
    bool Confirm(const QString& title, const QString& text) override;
    std::optional<int> Choose(const QString& title, const QString& text,
                              const QStringList& buttons) override;

  private:
    // The window a dialog belongs to: the one the user is working in, which gets the focus
    // back when the dialog closes; the main window when none is active.
    QWidget* Owner() const;

    QWidget* parent_;
};

}  // namespace pemblor
