// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson window's reading of the configuration file: found by the lesson code in
// the current folder, checked whole, then applied record by record.
#include "app/program.h"
#include "appearance/vesno_glos.h"
#include "appearance/vesno_zad.h"
#include "content/configuration_check.h"
#include "content/numbers.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_dis.h"
#include "lesson_window/vesno_gra.h"
#include "platform/files.h"
#include "tasks_window/vesno_n.h"

#include <QFile>

namespace {

// These codes go to Greska_Otgowor1: code 1 when no usable file is found or the file belongs to
// another lesson, and code 3 when the file has the wrong size or fails the check.
constexpr quint8 kNoConfiguration = 1;
constexpr quint8 kBrokenConfiguration = 3;
// Record 4 holds the name field that is compared with the lesson code.
constexpr int kLessonCodeRecord = 4;

} // namespace

// The file name is the lesson code plus ".VFG", taken relative to the current folder; code X gives
// "X.VFG".
void Vesno::Load_configuration() {
    const QString lessonCode = m_program.vesno_gra().Spi_GR[number_lists::LessonCode].list(0);
    const QString name = lessonCode + QStringLiteral(".VFG");
    // A status below 1 is treated as no file.
    if (ReportFileStatus(name) < 1) {
        Greska_Otgowor1(kNoConfiguration);
        return;
    }
    // The size is tested before reading, so a file of the wrong length is never read.
    if (files::length(name) != kFileSize) {
        Greska_Otgowor1(kBrokenConfiguration);
        return;
    }
    // Read only: the teacher's file and its permissions stay as they are.
    QFile file(name);
    // A file that exists but will not open is reported as missing.
    if (!file.open(QIODevice::ReadOnly)) {
        Greska_Otgowor1(kNoConfiguration);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    // The whole file is checked before anything of it is applied, so a bad file leaves
    // the lesson as built, with every switch off.
    const Vesno_Dis& dis = m_program.vesno_dis();
    // One length for each plan point from 1 on; a point with no text box counts as 0. The check
    // uses these lengths for the record 5 products.
    QList<int> pointLengths;
    for (int i = 1; i < dis.Plan_Vesno[0].listCount(); ++i)
        pointLengths.append(dis.Podtochki.contains(i) ? dis.Podtochki[i].text().size() : 0);
    const ConfigurationVerdict verdict = checkConfiguration(bytes, lessonCode, pointLengths);
    // Only WrongSize and Broken are reported as a broken file; ForeignLesson and Valid go on.
    if (verdict == ConfigurationVerdict::WrongSize || verdict == ConfigurationVerdict::Broken) {
        Greska_Otgowor1(kBrokenConfiguration);
        return;
    }

    // The name is shown even for a foreign file, because the identity row is written before the
    // verdict stops the load.
    m_recordBuffer = *decodeRecordOfFile(bytes, kLessonCodeRecord);
    List_Ve[3].setList(identity_list::Name, Decode_name_field());
    if (verdict == ConfigurationVerdict::ForeignLesson) {
        Greska_Otgowor1(kNoConfiguration);
        return;
    }

    // Record 1's count bounds the lesson's task list.
    ListBox& labels = m_program.vesno_zad().Uslowie_L[0];
    // Row 0 of the labels is a header, so tasks are rows 1 and up. With a count of 18 and 23 rows,
    // tasks 19 to 22 are removed.
    const qint32 bound = decodeRecordOfFile(bytes, 1)->count;
    while (bound < labels.listCount() - 1)
        labels.removeItem(labels.listCount() - 1);

    // Records are applied in order, and each one is placed in m_recordBuffer first because
    // Apply_record reads only that.
    for (int k = 1; k <= kRecordCount; ++k) {
        m_recordBuffer = *decodeRecordOfFile(bytes, k);
        Apply_record(k);
    }
}

QString Vesno::Decode_name_field() const { return decodeName(m_recordBuffer); }

// n is the task count without the header row. Every write below stops at whichever is smaller, the
// record's values or the tasks.
void Vesno::Apply_record(int k) {
    const auto& v = m_recordBuffer.values;
    const qint32 c = m_recordBuffer.count;
    ListBox& labels = m_program.vesno_zad().Uslowie_L[0];
    const int n = labels.listCount() - 1;
    Vesno_Glos& glos = m_program.vesno_glos();
    Vesno_n& tasks = m_program.vesno_n();

    switch (k) {
    case 1: {
        // Row 0 is a blank, so switch k sits at row k. Only the lowest bit counts: a value of 3
        // gives "1" and 2 gives "0".
        ListBox& switches = tasks.List_Vn[4];
        switches.clear();
        switches.addItem(QStringLiteral(" "));
        for (int j = 0; j < kRecordValueCount; ++j)
            switches.addItem((static_cast<quint16>(v[j]) & 1) ? QStringLiteral("1")
                                                              : QStringLiteral("0"));
        break;
    }
    case 2: {
        // A level is the value's last decimal digit: 12 gives 2.
        for (int j = 0; j < kRecordValueCount && j < n; ++j)
            glos.Wremena[task_table::Level].setList(j + 1, numbers::plain(v[j] % 10));
        // Row 0 of the labels holds record 2's count, and the offered list takes labels 1 to c.
        labels.setList(0, numbers::plain(c));
        ListBox& offered = tasks.List_Vn[1];
        offered.clear();
        for (qint32 i = 1; i <= c; ++i)
            offered.addItem(labels.list(i));
        // With 23 label rows and 18 offered, the caption reads "+ 4 задачи".
        if (offered.listCount() < labels.listCount())
            tasks.mnu_All_zadachi.setCaption(
                QStringLiteral("+ ") +
                numbers::plain(labels.listCount() - offered.listCount() - 1) +
                QStringLiteral(" задачи"));
        break;
    }
    case 3:
        for (int j = 0; j < kRecordValueCount && j < n; ++j)
            glos.Wremena[task_table::HintDelay].setList(j + 1, numbers::plain(v[j]));
        // The version is written with a leading blank, as in " 150".
        List_Ve[3].setList(identity_list::Version, numbers::withSignBlank(c));
        break;
    case 4:
        for (int j = 0; j < kRecordValueCount && j < n; ++j)
            glos.Wremena[task_table::Seconds].setList(j + 1, numbers::plain(v[j]));
        List_Ve[3].setList(identity_list::Name, Decode_name_field());
        // The date is written the same way, a leading blank before the number.
        List_Ve[3].setList(identity_list::Date, numbers::withSignBlank(c));
        break;
    case 5: {
        const Vesno_Dis& dis = m_program.vesno_dis();
        const int m = dis.Plan_Vesno[0].listCount() - 1;
        // A viewing time is the text length times the value, divided by 100, plus 2. Length 50 and
        // value 3 give 3.5, written with the locale's decimal separator.
        for (int j = 0; j < kRecordValueCount && j < m; ++j) {
            const int length =
                dis.Podtochki.contains(j + 1) ? dis.Podtochki[j + 1].text().size() : 0;
            // The file was checked: the product fits 32 bits.
            const qint32 product = length * v[j];
            glos.Wremena[task_table::ViewingTimes].setList(j + 1,
                                                           numbers::regional(product / 100.0 + 2));
        }
        break;
    }
    // Records other than 1 to 5 change nothing here.
    default:
        break;
    }
}
