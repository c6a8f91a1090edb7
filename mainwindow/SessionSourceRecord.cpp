/*
 * Reads the JSON source record of an imported session, turns it into HTML and shows it in a modal
 * dialog. show passes the permission, the file, the JSON and its version in turn, and returns
 * without a message at the first that fails. html then walks from the record back through its
 * earlier sources, adding notes, questions and analysis texts for each. Texts taken from the
 * record go through paragraph, which escapes them.
 */
#include "mainwindow/SessionSourceRecord.h"

#include "common/DurableFile.h"
#include "ui/LanguageManager.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace SessionSourceRecord {

namespace {

constexpr qint64 kMaxRecordBytes = 16 * 1024 * 1024;
// Bounds the walk in html. Level 0 is the record itself, so at most 31 steps to an earlier source
// follow.
constexpr int kMaxLevels = 32;

// The note fields of a meeting summary in form order, labelled as the note form labels them.
struct NoteField
{
    const char* key;
    // Kept untranslated and looked up when a note is shown, so the label follows the language of
    // that moment.
    const char* label;
};
// The macro only marks the texts for translation; its context has to match the one appendNote
// passes to translate, or the lookup finds nothing.
const NoteField kNoteFields[] = {
    {"summary", QT_TRANSLATE_NOOP("NoteTemplatesUI", "Meeting topics and summary")},
    {"training", QT_TRANSLATE_NOOP("NoteTemplatesUI", "Training performed")},
    {"response", QT_TRANSLATE_NOOP("NoteTemplatesUI", "Patient response")},
    {"impression", QT_TRANSLATE_NOOP("NoteTemplatesUI", "Therapist impression")},
    {"follow_up", QT_TRANSLATE_NOOP("NoteTemplatesUI", "Instructions and next meeting")},
};

// Integers only: a number with a fraction, a string or a missing key give 0.
qint64 intOf(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    // The cast drops the fraction, so a changed value means there was one: 7.0 stays 7 and is
    // returned, while 7.5 becomes 7, differs and gives 0.
    if (d != static_cast<double>(static_cast<qint64>(d)))
        return 0;
    return static_cast<qint64>(d);
}

QString textOf(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

QJsonArray arrayOf(const QJsonObject& object, const char* key)
{
    // A missing key or a value of another type gives an empty array, so callers can loop over the
    // result without a check.
    return object.value(QLatin1String(key)).toArray();
}

QString paragraph(const QString& text)
{
    // Escaping comes first; the other way round the inserted line breaks would be escaped too and
    // appear as text.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p>") + escaped + QStringLiteral("</p>");
}

void appendNote(QString& out, const QJsonObject& note)
{
    out += paragraph(QCoreApplication::translate("SessionSourceRecord", "Revision %1").arg(intOf(note, "version")));
    if (intOf(note, "final") != 0)
        out += paragraph(QCoreApplication::translate("ClinicReview", "Final"));
    out += paragraph(textOf(note, "meeting_at"));
    const QString content = textOf(note, "content");
    // The content is either a JSON object of note fields or plain text. Text that does not parse,
    // a JSON array and an empty object all leave fields empty, and the content is then shown as it
    // stands.
    const QJsonDocument parsed = QJsonDocument::fromJson(content.toUtf8());
    const QJsonObject fields = parsed.isObject() ? parsed.object() : QJsonObject();
    if (fields.isEmpty()) {
        out += paragraph(content);
        return;
    }
    for (const NoteField& field : kNoteFields) {
        const QJsonValue value = fields.value(QLatin1String(field.key));
        // Fields that are absent, empty or not strings are left out together with their label.
        if (!value.isString() || value.toString().isEmpty())
            continue;
        out += QStringLiteral("<b>") + QCoreApplication::translate("NoteTemplatesUI", field.label).toHtmlEscaped()
            + QStringLiteral("</b>") + paragraph(value.toString());
    }
}

}

// Takes the record by value because the loop overwrites it with the next earlier source.
QString html(QJsonObject record)
{
    QString out = QStringLiteral("<h1>") + QCoreApplication::translate("SessionSourceRecord", "Imported source record").toHtmlEscaped() + QStringLiteral("</h1><p>")
        + QCoreApplication::translate("SessionSourceRecord", "These are preserved records from the source workspace. They do not replace the current patient "
             "record or analysis.")
              .toHtmlEscaped()
        + QStringLiteral("</p>");
    for (int level = 0; level < kMaxLevels && !record.isEmpty(); ++level) {
        out += QStringLiteral("<h2>") + QCoreApplication::translate("SessionSourceRecord", "Source session %1").arg(intOf(record, "session_id")).toHtmlEscaped()
            + QStringLiteral("</h2>");
        // Without a clinical object this is empty, and so are the lists read from it; the level
        // then shows its heading and its questions.
        const QJsonObject clinical = record.value(QStringLiteral("clinical")).toObject();
        for (const QJsonValue& op : arrayOf(clinical, "operators"))
            out += paragraph(QCoreApplication::translate("SessionSourceRecord", "Recorded by: %1").arg(textOf(op.toObject(), "name")));

        const QJsonArray notes = arrayOf(clinical, "clinic_notes");
        const QJsonArray versions = arrayOf(clinical, "clinic_note_versions");
        // Either list is enough for the heading, and with both empty no bare heading is left. The
        // analysis part below does the same.
        if (!notes.isEmpty() || !versions.isEmpty()) {
            out += QStringLiteral("<h3>") + QCoreApplication::translate("SessionSourceRecord", "Original meeting summaries").toHtmlEscaped() + QStringLiteral("</h3>");
            for (const QJsonValue& note : notes)
                appendNote(out, note.toObject());
            for (const QJsonValue& note : versions)
                appendNote(out, note.toObject());
        }
        for (const QJsonValue& question : arrayOf(record, "questions"))
            out += paragraph(textOf(question.toObject(), "text"));

        const QJsonArray outcomes = arrayOf(clinical, "session_outcomes");
        const QJsonArray runs = arrayOf(clinical, "session_post_analysis_runs");
        if (!outcomes.isEmpty() || !runs.isEmpty()) {
            out += QStringLiteral("<h3>") + QCoreApplication::translate("SessionSourceRecord", "Original analysis summary").toHtmlEscaped() + QStringLiteral("</h3>");
            for (const QJsonValue& outcome : outcomes)
                out += paragraph(textOf(outcome.toObject(), "explanation_text"));
            for (const QJsonValue& run : runs)
                out += paragraph(textOf(run.toObject(), "summary_short"));
        }
        // A missing previous_source gives an empty object, which ends the loop.
        record = record.value(QStringLiteral("previous_source")).toObject();
    }
    return out;
}

void show(const QString& folder, int sessionId, QWidget* parent, const std::function<bool()>& canShow)
{
    // An unset canShow counts as a refusal.
    if (!canShow || !canShow())
        return;
    QByteArray text;
    if (!DurableFile::readBack(QDir(folder).filePath(QStringLiteral("session_%1_source.json").arg(sessionId)),
                               kMaxRecordBytes, text))
        return;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject record = document.object();
    // A missing version or one that is not a whole number reads as 0 and is turned away here.
    if (intOf(record, "version") != 1 || !record.value(QStringLiteral("version")).isDouble())
        return;
    // The permission may have gone while the file was being read and parsed, so it is asked once
    // more before a window appears.
    if (!canShow())
        return;

    QDialog dialog(parent);
    if (LanguageManager* languages = LanguageManager::instance())
        dialog.setLayoutDirection(languages->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    dialog.setObjectName(QStringLiteral("importedSourceRecordDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("SessionSourceRecord", "Imported source record"));
    dialog.resize(800, 650);
    auto* layout = new QVBoxLayout(&dialog);
    auto* browser = new QTextBrowser(&dialog);
    browser->setObjectName(QStringLiteral("importedSourceRecordText"));
    // With both switches off, a click on a link neither navigates the browser nor opens another
    // program.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setHtml(html(record));
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button has the reject role, so it is rejected, not accepted, that fires.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    // Declared after the dialog so that it is destroyed first and leaves the dialog's children;
    // otherwise the dialog would delete a timer that lives on the stack.
    QTimer watch(&dialog);
    watch.setInterval(200);
    // Capturing locals by reference works because exec returns only after the dialog has closed,
    // and its event loop is what lets the timer fire.
    QObject::connect(&watch, &QTimer::timeout, &dialog, [&] {
        if (canShow())
            return;
        browser->clear();
        dialog.reject();
    });
    watch.start();
    dialog.exec();
}

}
