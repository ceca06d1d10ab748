/*
 * Checks that the about window names the same author as the developer_name element of the packaged
 * metainfo file. The file is looked up under the directory in QEVA_SOURCE_DIR, and the run aborts
 * if it cannot be opened.
 */
#include <QtTest>

#include <QFile>
#include <QLabel>
#include <QXmlStreamReader>

#include "app/Startup.h"
#include "dialogs/About.h"

using namespace qeva;

namespace {

// The developer the desktop's software centre shows for the installed program.
QString metainfoDeveloper() {
    QFile file(qEnvironmentVariable("QEVA_SOURCE_DIR") +
               "/packaging/org.example.qeva.metainfo.xml");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("developer_name"))
            return xml.readElementText();
        // The component element is entered rather than skipped, so its children come next; other
        // elements are passed over whole, with whatever they contain.
        if (xml.name() != QLatin1String("component"))
            xml.skipCurrentElement();
    }
    return {};
}

} // namespace

class AuthorshipTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void aboutNamesTheAuthorTheMetainfoNames();
};

void AuthorshipTest::aboutNamesTheAuthorTheMetainfoNames() {
    const QString developer = metainfoDeveloper();
    // Stopping here tells a missing or empty element apart from a wrong author.
    QVERIFY(!developer.isEmpty());
    About about;
    const auto* info = about.findChild<QLabel*>("lblAboutInfo");
    QVERIFY(info);
    const QString text = info->text();
    QVERIFY2(text.contains("was written by " + developer + " in December 2026"), qPrintable(text));
    QVERIFY2(text.contains("published by Orvo"), qPrintable(text));
}

QTEST_MAIN(AuthorshipTest)
#include "test_authorship.moc"
