// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/class_reader.h"

#include "check/answer_file.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace check {

namespace {

// Matched without regard to case. listFolder sorts the longer name first, so OTCHET_S.TXT is read
// when both exist.
const QStringList kSummaryNames = {QStringLiteral("OTCHET_S.TXT"), QStringLiteral("OTCHET.TXT")};

struct Read {
    bool ok = false;
    bool tooLarge = false;
    qint64 size = 0;
    QByteArray bytes;
    QString problem;
};

// Reads a regular file, never a link, a device or a pipe, and no more than `limit` bytes.
Read readBounded(const QString& path, qint64 limit) {
    Read read;
    // O_NOFOLLOW makes opening a link fail with ELOOP, which is reported as a link. O_NONBLOCK
    // keeps the open of a pipe from waiting for a writer, and fstat below refuses anything but a
    // regular file.
    const int fd = open(QFile::encodeName(path).constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        read.problem = errno == ELOOP ? QStringLiteral("връзка е, не е прочетен")
                                      : QStringLiteral("не може да се отвори");
        return read;
    }
    struct stat info {};
    // fstat looks at the file already open, so the file that is checked is the one that is read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        read.problem = QStringLiteral("не е обикновен файл, не е прочетен");
        return read;
    }
    read.size = info.st_size;
    // The size is checked before reading anything. With kMaxAnswerFileBytes = 2 << 20, a 3 MiB
    // file is refused as 3072 KB without a byte being read.
    if (info.st_size > limit) {
        close(fd);
        read.tooLarge = true;
        read.problem =
            QStringLiteral("%1 КБ – твърде голям, не е прочетен").arg(info.st_size / 1024);
        return read;
    }
    // One byte more than the limit is asked for, so a file that grew after fstat is caught:
    // filling all limit + 1 bytes means it is over the limit.
    read.bytes.resize(limit + 1);
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, read.bytes.data() + total, read.bytes.size() - total);
        if (got < 0 && errno == EINTR)
            continue;
        // A result of 0 is the end of the file. Any other error also ends the read, and what was
        // read so far is kept.
        if (got <= 0)
            break;
        total += got;
        if (total == read.bytes.size())
            break;
    }
    close(fd);
    if (total > limit) {
        read.tooLarge = true;
        read.problem = QStringLiteral("твърде голям, не е прочетен");
        return read;
    }
    read.bytes.truncate(total);
    read.ok = true;
    return read;
}

struct Listing {
    QMap<int, QStringList> answers; // task → file names (several only when names differ in case)
    QStringList summaries;          // in the order of kSummaryNames
    QStringList folders;            // sub-folders, links left out
    QStringList links;              // links to folders, which are not followed
    bool readable = false;
};

Listing listFolder(const QString& path, const CheckLesson& lesson) {
    Listing listing;
    QDir dir(path);
    if (!dir.exists() || !dir.isReadable())
        return listing;
    listing.readable = true;
    // The lesson's code, escaped, then an underscore, exactly two digits and .TXT, in any case.
    // For a code X, x_07.txt is task 7.
    const QRegularExpression answerName(
        QStringLiteral("^%1_([0-9]{2})\\.TXT$").arg(QRegularExpression::escape(lesson.code)),
        QRegularExpression::CaseInsensitiveOption);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        // isDir follows links, so a link to a folder counts as a directory here and isSymLink sets
        // it apart. A link to a file falls through, and readBounded later refuses it.
        if (entry.isDir()) {
            (entry.isSymLink() ? listing.links : listing.folders) << name;
            continue;
        }
        const QRegularExpressionMatch match = answerName.match(name);
        if (match.hasMatch()) {
            const int task = match.captured(1).toInt();
            // Numbers outside 1..taskCount, such as 00, are ignored. With exactly two digits, two
            // names for one task can differ only in case.
            if (task >= 1 && task <= lesson.taskCount)
                listing.answers[task] << name;
            continue;
        }
        for (const QString& summary : kSummaryNames)
            if (name.compare(summary, Qt::CaseInsensitive) == 0)
                listing.summaries << name;
    }
    std::sort(listing.summaries.begin(), listing.summaries.end(),
              [](const QString& a, const QString& b) {
                  return a.size() > b.size(); // OTCHET_S.TXT first
              });
    return listing;
}

HandedIn fromAnswerFile(const QString& folder, const QString& name, const CheckLesson& lesson,
                        int task) {
    HandedIn handedIn;
    handedIn.origin = HandedIn::Origin::AnswerFile;
    handedIn.file = name;
    const Read read = readBounded(QDir(folder).filePath(name), kMaxAnswerFileBytes);
    // A file too large keeps origin AnswerFile, which checkClass judges a compile error. Any other
    // failure to read counts as no answer.
    if (!read.ok) {
        handedIn.tooLarge = read.tooLarge;
        handedIn.note = QStringLiteral("Файлът %1: %2.").arg(name, read.problem);
        if (!read.tooLarge)
            handedIn.origin = HandedIn::Origin::None;
        return handedIn;
    }
    const AnswerText answer = readAnswerFile(read.bytes);
    if (answer.labelMissing) {
        handedIn.origin = HandedIn::Origin::None;
        handedIn.note =
            QStringLiteral("Файлът %1 е с условието, но без „Представено решение:“.").arg(name);
        return handedIn;
    }
    handedIn.program = answer.program;
    if (answer.labelGlued)
        handedIn.note = QStringLiteral("Във файла %1 „Представено решение:“ е в края на ред от "
                                       "условието (по-стар запис).")
                            .arg(name);
    // A blank program is never called the authors' solution, even when the authors' text for the
    // task is blank or absent.
    handedIn.authors = sameProgram(answer.program, lesson.authorsSolutions.value(task - 1)) &&
                       !isBlank(answer.program);
    return handedIn;
}

StudentFolder readStudent(const QString& path, const QString& name, const Listing& listing,
                          const CheckLesson& lesson) {
    StudentFolder student;
    student.name = name;
    student.path = path;
    // One empty entry per task, so task t can always be written at t - 1.
    for (int t = 1; t <= lesson.taskCount; ++t)
        student.tasks << HandedIn();
    if (!listing.readable)
        student.notes << QStringLiteral("Папката не може да се прочете.");

    for (auto entry = listing.answers.cbegin(); entry != listing.answers.cend(); ++entry) {
        const QStringList& names = entry.value();
        // Of names that differ only in case, the first in the listing's name order is read.
        HandedIn handedIn = fromAnswerFile(path, names.first(), lesson, entry.key());
        if (names.size() > 1)
            student.notes << QStringLiteral("За задача %1 има няколко файла (%2); прочетен е %3.")
                                 .arg(entry.key())
                                 .arg(names.join(QStringLiteral(", ")), names.first());
        student.tasks[entry.key() - 1] = handedIn;
    }

    if (!listing.summaries.isEmpty()) {
        const QString summaryName = listing.summaries.first();
        if (listing.summaries.size() > 1)
            student.notes << QStringLiteral("Има и %1, и %2; прочетен е %1.")
                                 .arg(summaryName, listing.summaries[1]);
        const Read read = readBounded(QDir(path).filePath(summaryName), kMaxSummaryBytes);
        if (!read.ok) {
            student.notes << QStringLiteral("Файлът %1: %2.").arg(summaryName, read.problem);
        } else {
            const ExitSummary summary = readExitSummary(read.bytes, lesson.taskCount);
            for (const QString& note : summary.notes)
                student.notes << summaryName + QStringLiteral(": ") + note;
            for (const SummaryEntry& entry : summary.entries) {
                HandedIn& handedIn = student.tasks[entry.task - 1];
                // An answer file is what the student chose to save; the summary fills the rest.
                if (handedIn.origin != HandedIn::Origin::None)
                    continue;
                handedIn.origin = HandedIn::Origin::ExitSummary;
                handedIn.file = summaryName;
                handedIn.program = entry.program;
                handedIn.note = entry.note;
                // A blank program taken from the summary is still turned into no answer by the
                // loop below.
                handedIn.authors =
                    sameProgram(entry.program, lesson.authorsSolutions.value(entry.task - 1));
            }
        }
    }
    // Applies to both sources. A file too large keeps its origin even though its program is empty,
    // so it stays a compile error.
    for (HandedIn& handedIn : student.tasks) {
        if (handedIn.origin != HandedIn::Origin::None && !handedIn.tooLarge &&
            isBlank(handedIn.program)) {
            handedIn.origin = HandedIn::Origin::None;
            handedIn.note = QStringLiteral("Файлът %1 е празен.").arg(handedIn.file);
        }
    }
    return student;
}

bool holdsAnswers(const Listing& listing) {
    return !listing.answers.isEmpty() || !listing.summaries.isEmpty();
}

} // namespace

ClassFolders readClass(const QStringList& folders, const CheckLesson& lesson) {
    ClassFolders result;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).absolutePath();
        const Listing listing = listFolder(path, lesson);
        // One folder that cannot be read sets problem, and checkClass then checks nothing.
        if (!listing.readable) {
            result.problem = QFileInfo(path).exists()
                                 ? QStringLiteral("Папката „%1“ не може да се прочете.").arg(folder)
                                 : QStringLiteral("Няма папка „%1“.").arg(folder);
            return result;
        }
        // A folder with answers, or with no sub-folders, is one student named by the folder.
        // Otherwise each sub-folder is a student.
        if (holdsAnswers(listing) || listing.folders.isEmpty()) {
            result.students << readStudent(path, QDir(path).dirName(), listing, lesson);
            continue;
        }
        if (listing.folders.size() > kMaxStudents) {
            result.problem = QStringLiteral("Папката „%1“ има %2 подпапки – повече от %3 ученици; "
                                            "дайте папката на един клас.")
                                 .arg(folder)
                                 .arg(listing.folders.size())
                                 .arg(kMaxStudents);
            return result;
        }
        QStringList names = listing.folders;
        // Numeric mode sorts 2 before 10, and the Bulgarian locale orders Cyrillic names.
        QCollator collator{QLocale(QLocale::Bulgarian)};
        collator.setNumericMode(true);
        std::sort(names.begin(), names.end(), collator);
        for (const QString& name : names) {
            const QString sub = QDir(path).filePath(name);
            result.students << readStudent(sub, name, listFolder(sub, lesson), lesson);
        }
        // Links to folders come after the real folders, as students with nothing handed in and a
        // note.
        for (const QString& link : listing.links) {
            StudentFolder skipped;
            skipped.name = link;
            skipped.path = QDir(path).filePath(link);
            for (int t = 1; t <= lesson.taskCount; ++t)
                skipped.tasks << HandedIn();
            skipped.notes
                << QStringLiteral("„%1“ е връзка към друга папка и не е прочетена.").arg(link);
            result.students << skipped;
        }
    }
    // Two folders of one name, from two classes: the path tells them apart.
    QMap<QString, int> seen;
    for (const StudentFolder& student : result.students)
        ++seen[student.name];
    // Every student who shares a name, the first as well, is shown by full path in the platform's
    // separators.
    for (StudentFolder& student : result.students)
        if (seen.value(student.name) > 1)
            student.name = QDir::toNativeSeparators(student.path);
    return result;
}

} // namespace check
