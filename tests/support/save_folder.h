#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// A temporary data folder and the save file's copies in it, written and read as plain bytes.
struct SaveFolder
{
    QTemporaryDir dir;

    QString path(const QString &suffix = {}) const { return dir.filePath(QStringLiteral("save.cfg") + suffix); }

    void write(const QByteArray &bytes, const QString &suffix = {}) const
    {
        QFile file(path(suffix));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QByteArray read(const QString &suffix = {}) const
    {
        QFile file(path(suffix));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
