/*
 * Tests `Ordneransicht` against a temporary program folder: the home folder as its first root,
 * roots that must exist, and the order of folders before files. It also checks that activation
 * signals a chosen file but not a folder, and that the marked folder or a dialog answer can become
 * the new root.
 */
#include "testumgebung.h"

#include <QDir>
#include <QFileSystemModel>
#include <QSignalSpy>

#include "explorer/ordneransicht.h"

class TstOrdneransicht : public QObject {
    Q_OBJECT
private slots:
    void wurzel_und_dateiwahl()
    {
        testumgebung::Programmordner po(false);
        po.schreiben(QStringLiteral("web/unter/b.htm"), "x");
        po.schreiben(QStringLiteral("web/a.htm"), "x");
        const QString web = po.pfad(QStringLiteral("web"));
        Ordneransicht ansicht;
        QCOMPARE(ansicht.wurzel(), QDir::toNativeSeparators(QDir::homePath()));
        QVERIFY(ansicht.wurzel_setzen(web));
        // A missing folder is refused and leaves the previous root in place.
        QVERIFY(!ansicht.wurzel_setzen(po.pfad(QStringLiteral("fehlt"))));
        QCOMPARE(ansicht.wurzel(), web);
        QFileSystemModel *m = ansicht.modell();
        // The model fills asynchronously, so the row count is awaited.
        QTRY_COMPARE(m->rowCount(ansicht.rootIndex()), 2);
        // Folders first, then files, each by name.
        QTRY_COMPARE(m->fileName(m->index(0, 0, ansicht.rootIndex())), QStringLiteral("unter"));

        QSignalSpy gewaehlt(&ansicht, &Ordneransicht::datei_gewaehlt);
        const QModelIndex datei = m->index(po.pfad(QStringLiteral("web/a.htm")));
        emit ansicht.activated(datei);
        // Activating a folder emits nothing; only the file's activation reaches the spy.
        emit ansicht.activated(m->index(po.pfad(QStringLiteral("web/unter"))));
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.at(0).at(0).toString(), po.pfad(QStringLiteral("web/a.htm")));

        // The marked folder becomes the root; a cancelled dialog keeps it.
        ansicht.setCurrentIndex(m->index(po.pfad(QStringLiteral("web/unter"))));
        ansicht.markierten_ordner_als_wurzel();
        QCOMPARE(ansicht.wurzel(), po.pfad(QStringLiteral("web/unter")));
        testumgebung::SkriptDialoge d;
        // No answer is queued yet, so this dialog is cancelled and the root stays; the next call
        // receives `web`.
        ansicht.wurzel_per_dialog();
        QCOMPARE(ansicht.wurzel(), po.pfad(QStringLiteral("web/unter")));
        d.datei_antwort(web);
        ansicht.wurzel_per_dialog();
        QCOMPARE(ansicht.wurzel(), web);
    }
};

KORVANE_TEST_MAIN(TstOrdneransicht)
#include "tst_ordneransicht.moc"
