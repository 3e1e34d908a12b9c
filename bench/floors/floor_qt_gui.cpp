// The floor of `font`: a bare offscreen QGuiApplication, started and ended.
#include <QGuiApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    return 0;
}
