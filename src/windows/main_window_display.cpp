#include <QKeySequence>
#include <QShortcut>

#include "windows/display_view.h"
#include "windows/main_window.h"

namespace pemblor {

void MainWindow::ConnectDisplay() {
    // The previews are where a user looks for a closer view; the shortcut reaches it from
    // anywhere in the window.
    previewBox_->installEventFilter(this);
    fontPreviewBox_->installEventFilter(this);
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(open, &QShortcut::activated, this, &MainWindow::OpenDisplayView);
}

DisplayView* MainWindow::DisplayViewWindow() {
    if (displayView_ == nullptr) displayView_ = new DisplayView();
    return displayView_;
}

void MainWindow::OpenDisplayView() {
    DisplayView* view = DisplayViewWindow();
    if (LastBank)
        view->ShowBank(LastBank->Data, LastBank->Log);
    else if (LastTableText.empty())
        view->ShowNothing();
    else
        view->ShowTable(LastTableText);
    view->SetFrameDelays(LastFrameDelays);
    if (!view->isVisible()) view->move(frameGeometry().topRight() + QPoint(8, 0));
    view->show();
    view->raise();
    view->activateWindow();
    // The picture takes the keys, so + and - zoom at once (the zoom box would take them as
    // typing).
    view->scrollArea_->setFocus();
}

void MainWindow::TableGenerated(const std::string& text) {
    LastTableText = text;
    LastFrameDelays.clear();
    LastBank.reset();
    if (displayView_ != nullptr && displayView_->isVisible()) displayView_->ShowTable(text);
}

void MainWindow::FramesTimed(std::vector<int> milliseconds) {
    LastFrameDelays = std::move(milliseconds);
    if (displayView_ != nullptr && displayView_->isVisible())
        displayView_->SetFrameDelays(LastFrameDelays);
}

void MainWindow::FrameShown(int index) {
    if (displayView_ != nullptr && displayView_->isVisible()) displayView_->FollowFrame(index);
}

void MainWindow::BankWritten(const std::string& bankData, const std::string& log) {
    LastBank = WrittenBank{bankData, log};
    if (displayView_ != nullptr && displayView_->isVisible()) displayView_->ShowBank(bankData, log);
}

}  // namespace pemblor
