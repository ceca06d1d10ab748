#include <QApplication>

#include "app/Startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qeva::prepareApplication();
    qeva::SharedRecord record;
    qeva::Main(record);
    return 0;
}
