// The floor for the viewer's start: Qt itself, and one window of the sample's size with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setPalette(QColor(Qt::magenta)); // a colour that nothing else on the screen has
    window.move(0, 0);
    window.resize(1040, 620); // as large as the sample's card
    window.show();
    return QApplication::exec();
}
