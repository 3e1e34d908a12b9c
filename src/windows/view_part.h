#pragma once

#include <QObject>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

namespace pemblor {

class DisplayView;
class PartHost;

// "Vista del GLCD" as the main window opens it: by a double click on either preview or
// Ctrl+G, showing the last table generated here or in the GIF window, decoded from its bytes.
// It follows every new table while it is open. It needs the window to sit beside.
class ViewPart : public QObject {
  public:
    ViewPart(QWidget& window, PartHost& host);
    // A double click on preview opens the view.
    void OpensFrom(QWidget* preview);
    ~ViewPart() override;

    DisplayView* DisplayViewWindow();  // created on first use, then kept
    bool HasDisplayView() const { return displayView_ != nullptr; }
    void OpenDisplayView();
    void CloseDisplayView();
    // "Abrir tabla..." (Ctrl+T): a table file into the view, ready to edit.
    void OpenTableFile();

    void TableGenerated(const std::string& text);
    void FramesTimed(std::vector<int> milliseconds);
    void FrameShown(int index);
    // "Crear" in the Bin-I2C mode: the bank's data file and log as written.
    void BankWritten(const std::string& bankData, const std::string& log);

    std::string LastTableText;         // Windows-1252, as generated
    std::vector<int> LastFrameDelays;  // of the frame run LastTableText holds, in milliseconds
    struct WrittenBank {
        std::string Data;
        std::string Log;
    };
    std::optional<WrittenBank> LastBank;  // when the last thing made was a bank

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Following() const;

    QWidget& window_;
    PartHost& host_;
    std::vector<QWidget*> previews_;
    DisplayView* displayView_ = nullptr;
};

}  // namespace pemblor
