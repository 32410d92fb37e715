// SPDX-License-Identifier: MIT
#pragma once

// The words a test expects a user of another language to read, straight from the Qt Linguist
// sources in translations/, as a translator wrote them, rather than from the table the program
// is built with.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

// The Linguist source of a language, as translations/ names it ("de", "pt_BR").
inline QString linguistSource(const QString &language)
{
    return QStringLiteral(TRANSLATIONS_FOLDER "/addition-calculator_%1.ts").arg(language);
}

// The translation of english in a Linguist source, or nothing.
inline QString translation(const QString &tsFile, const QString &english)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation" && source == english)
            return xml.readElementText();
    }
    return {};
}
