// The fair yardstick for start-up: the disclaimer's content as a newcomer to Qt would write
// it, with layouts and Qt's defaults: the title, the same paragraph word-wrapped, the picture
// read from a resource, and the same three buttons. Ended at its first paint.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "bench/FirstPaintMark.h"
#include "ui/language/ProgramTexts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog window;
    window.setWindowTitle(QStringLiteral("QEVA Calculator Disclaimer"));

    auto* title = new QLabel(QString::fromUtf8(qeva::texts::DisclaimerTitle));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    title->setFont(bold);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignHCenter);
    auto* paragraph = new QLabel(QString::fromUtf8(qeva::texts::DisclaimerParagraph));
    paragraph->setWordWrap(true);
    paragraph->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(paragraph, 1);
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(QStringLiteral(":/plain/orvo.bmp")));
    auto* top = new QHBoxLayout;
    top->addLayout(text, 1);
    top->addWidget(picture, 0, Qt::AlignTop);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    auto* about = new QPushButton(QStringLiteral("About"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &window, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(about);

    auto* all = new QVBoxLayout(&window);
    all->addLayout(top);
    all->addLayout(buttons);
    window.resize(473, 249);
    quitAtFirstPaint(&window);
    window.show();
    return app.exec();
}
