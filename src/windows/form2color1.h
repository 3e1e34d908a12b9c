#pragma once

#include <QPushButton>
#include <QWidget>

namespace pemblor {

class Form1color1;

// The animated-GIF window: cuts the GIF the main window last opened into frames and writes a
// table per frame. It reads the main window's options and shares its save dialog.
class Form2color1 : public QWidget {
    Q_OBJECT
public:
    explicit Form2color1(Form1color1& main);

    void SetSourcePath(const QString& path) { sourcePath_ = path; }
    const QString& SourcePath() const { return sourcePath_; }

    QPushButton* Volver;

private:
    Form1color1& main_;
    QString sourcePath_;
};

}  // namespace pemblor
