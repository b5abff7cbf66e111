// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/cwiat.h"
#include "appearance/vesno_zad.h"
#include "lesson_window/vesno.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/viewers_fixture.h"
#include "ui/colors.h"

#include <QFontDatabase>
#include <QLocale>
#include <QPointer>
#include <QTest>

namespace {

// Each case runs on a program that the base fixture's start() has already brought up, so the
// lesson window and the tasks window exist before the test body runs.
class ColourEditorTest : public TasksWindowViewersTest {
  protected:
    ColourEditorTest() { start(); }

    Vesno& lesson() { return program.vesno(); }
    // Entry 1 of this tasks-window list holds the font name and entry 2 the size. Entry 3 + 4r
    // holds record r's colour, and the next three entries hold its red, green and blue components.
    // So record 0 uses entries 3 to 6, and record 3 uses entry 15 with 16 to 18.
    ListBox& items() { return program.vesno_n().List_Vn[2]; }
    QString item(int i) { return items().list(i); }
    // Opens the editor the way a student does, through the lesson window's menu. A failed check
    // here is only recorded; cwiat() is still called and returned.
    Cwiat& openEditor() {
        lesson().mnu_Cwqt.click();
        EXPECT_TRUE(program.hasCwiat());
        return program.cwiat();
    }
    // A student's move of a slider by keyboard.
    static void press(Slider& slider, Qt::Key key, int times = 1) {
        // Real key clicks on the slider widget run the slider's own change handlers. Setting a
        // value in code, as the code-line case does, runs none of them.
        for (int i = 0; i < times; ++i)
            QTest::keyClick(slider.widget(), key);
    }
};

TEST_F(ColourEditorTest, OpensWithTheLessonWindowsLook) {
    Cwiat& editor = openEditor();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(item(1), "Times New Roman");
    EXPECT_EQ(item(2), "12");
    // colors::rgb puts red in the lowest byte, so RGB(0,128,0) is 128 × 256 = 32768.
    EXPECT_EQ(item(3), "128");   // RGB(128,0,0), the lesson window
    EXPECT_EQ(item(7), "32768"); // RGB(0,128,0), the topic field
    EXPECT_EQ(item(15), "192");  // RGB(192,0,0), "Тема"
    // The text colour is taken from the lesson's first text field, whatever it is there.
    EXPECT_EQ(item(11), QString::number(lesson().Text_Ve[0].foreColor()));
    // The components follow the colours.
    const QStringList components = {item(4),  item(5),  item(6),  item(8), item(9),
                                    item(10), item(16), item(17), item(18)};
    // The components are listed red, green, blue for records 0, 1 and 3. Record 2's components
    // depend on the lesson's text colour, so they are left out.
    EXPECT_EQ(components, QStringList({"128", "0", "0", "0", "128", "0", "192", "0", "0"}));
    // Sliders on record 0, swatches and sample in the four colours.
    EXPECT_EQ(editor.Slider1[0].value(), 128);
    EXPECT_EQ(editor.Slider1[1].value(), 0);
    EXPECT_EQ(editor.Slider1[2].value(), 0);
    // Record 0 is the one chosen on opening, which is why the sliders show its components.
    EXPECT_TRUE(editor.Option1[0].value());
    EXPECT_EQ(editor.Option1[0].backColor(), colors::rgb(128, 0, 0));
    EXPECT_EQ(editor.Option1[1].backColor(), colors::rgb(0, 128, 0));
    EXPECT_EQ(editor.Option1[3].backColor(), colors::rgb(192, 0, 0));
    EXPECT_EQ(editor.picColor.backColor(), colors::rgb(128, 0, 0));
    EXPECT_EQ(editor.Text_Cv[0].backColor(), colors::rgb(0, 128, 0));
    // The sample takes the field colour as its background and the stored size as its font size.
    EXPECT_EQ(editor.Text_Cv[0].fontSize(), 12);
    // Size 12 is found in the size list and selected there.
    EXPECT_EQ(editor.List_font[1].list(editor.List_font[1].listIndex()), "12");
    // The labels keep their design captions until a record is chosen or a slider moved.
    EXPECT_EQ(editor.Label_ST[0].caption(), "R");
    EXPECT_EQ(editor.Label_Cv[3].caption(), "Цвят");
    // The current colour stays 0 until a record is chosen or a slider is moved, even though record
    // 0 holds 128.
    EXPECT_EQ(editor.currentTarget(), 0);
    EXPECT_EQ(editor.currentColour(), 0u);
}

TEST_F(ColourEditorTest, FontListHoldsTheInstalledFontsSorted) {
    Cwiat& editor = openEditor();
    const ListBox& names = editor.List_font[0];
    QStringList installed = QFontDatabase::families();
    ASSERT_FALSE(installed.isEmpty());
    // QString::compare with no case option sorts by UTF-16 code units, so capitals come before
    // small letters.
    std::sort(installed.begin(), installed.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
    EXPECT_EQ(names.items(), installed);
    // The size list holds 8 to 14, so index 0 is "8", index 1 is "9" and index 6 is "14". Later
    // cases depend on these positions.
    EXPECT_EQ(editor.List_font[1].items(), QStringList({"8", "9", "10", "11", "12", "13", "14"}));
}

TEST_F(ColourEditorTest, AnInstalledStoredFontIsSelectedAndShownInTheSample) {
    // The last family reported by QFontDatabase is installed by definition, so the editor must
    // find it.
    const QString installed = QFontDatabase::families().constLast();
    lesson().Text_Ve[0].setFontName(installed);
    Cwiat& editor = openEditor();
    const ListBox& names = editor.List_font[0];
    ASSERT_GE(names.listIndex(), 0);
    EXPECT_EQ(names.list(names.listIndex()), installed);
    EXPECT_EQ(editor.Text_Cv[0].fontName(), installed);
    EXPECT_EQ(item(1), installed);
    EXPECT_EQ(editor.windowFontName(), installed);
}

TEST_F(ColourEditorTest, AStoredFontThatIsNotInstalledSelectsNothing) {
    lesson().Text_Ve[0].setFontName(QStringLiteral("Няма такъв шрифт"));
    Cwiat& editor = openEditor();
    // A stored name that is not in the list leaves nothing selected. The sample then shows its
    // design font, while list entry 1 keeps the stored name.
    EXPECT_EQ(editor.List_font[0].listIndex(), -1);
    EXPECT_EQ(editor.Text_Cv[0].fontName(), "Times New Roman");
    EXPECT_EQ(item(1), "Няма такъв шрифт");

    // "Запис" then applies the font that the sample could use.
    editor.mnu_zapis.click();
    // Saving writes the sample's font, not the stored name, back into entry 1 and onto the lesson
    // and tasks text fields.
    EXPECT_EQ(item(1), "Times New Roman");
    EXPECT_EQ(lesson().Text_Ve[0].fontName(), "Times New Roman");
    EXPECT_EQ(program.vesno_n().Text_Vn[2].fontName(), "Times New Roman");
}

TEST_F(ColourEditorTest, SizesOutsideTheListOrWithAFractionReachTheSampleOnly) {
    // QLocale::setDefault is process-wide, so the caller's default is kept here and restored after
    // the loop.
    const QLocale previous;
    const struct {
        double size;
        QLocale locale;
        const char* stored;
        int selected;
    } cases[] = {
        {16, QLocale::c(), "16", -1},
        {10.5, QLocale::c(), "10.5", -1},
        {10.5, QLocale(QLocale::Bulgarian, QLocale::Bulgaria), "10,5", -1},
        {9, QLocale::c(), "9", 1},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        lesson().Text_Ve[0].setFontSize(c.size);
        Cwiat& editor = openEditor();
        EXPECT_EQ(item(2), c.stored) << c.size;
        EXPECT_DOUBLE_EQ(editor.Text_Cv[0].fontSize(), c.size) << c.stored;
        EXPECT_EQ(editor.List_font[1].listIndex(), c.selected) << c.stored;
        // Cancelling unloads this editor, and the deferred delete removes it, so the next
        // openEditor builds a fresh one from the new size.
        editor.mnu_Otkaz.click();
        runDeferredDeletes();
    }
    QLocale::setDefault(previous);
}

TEST_F(ColourEditorTest, ChoosingAFontAndASizeChangesTheSampleAndTheList) {
    Cwiat& editor = openEditor();
    ListBox& names = editor.List_font[0];
    const int last = names.listCount() - 1;
    // Choosing in either list changes the sample and the list entry at once, before any save.
    names.setListIndex(last);
    EXPECT_EQ(editor.Text_Cv[0].fontName(), names.list(last));
    EXPECT_EQ(item(1), names.list(last));
    editor.List_font[1].setListIndex(6);
    EXPECT_EQ(editor.Text_Cv[0].fontSize(), 14);
    EXPECT_EQ(item(2), "14");
}

TEST_F(ColourEditorTest, EachRecordsSlidersColourItsOwnControls) {
    const quint32 grey = colors::rgb(128, 128, 128);
    const quint32 green = colors::rgb(0, 128, 0);
    const quint32 design = colors::rgb(128, 0, 0);
    // The same steps are repeated for all four records, each in a freshly opened editor.
    for (int record = 0; record <= 3; ++record) {
        Cwiat& editor = openEditor();
        const quint32 sampleBack = editor.Text_Cv[0].backColor();
        const quint32 sampleText = editor.Text_Cv[0].foreColor();
        // setValue alone runs no click handler, so Option1_Click is called directly to load the
        // record into the sliders.
        editor.Option1[record].setValue(true);
        editor.Option1_Click(record);
        // The student drags the green slider to the end.
        press(editor.Slider1[1], Qt::Key_End);
        const quint32 moved =
            colors::rgb(editor.Slider1[0].value(), 255, editor.Slider1[2].value());
        EXPECT_EQ(item(5 + 4 * record), "255") << record;
        EXPECT_EQ(item(3 + 4 * record), QString::number(moved)) << record;
        EXPECT_EQ(editor.currentColour(), moved) << record;
        EXPECT_EQ(editor.picColor.backColor(), moved) << record;
        EXPECT_EQ(editor.Option1[record].backColor(), moved) << record;
        EXPECT_EQ(editor.Label_ST[1].caption(), "255") << record;
        // Only record 0 recolours the editor's own background; with any other record it stays
        // grey. Record 1 drives the sample's background and record 2 its text. Record 3 changes
        // just its swatch, the picture and the list.
        EXPECT_EQ(editor.backColor(), record == 0 ? moved : grey) << record;
        EXPECT_EQ(editor.Text_Cv[0].backColor(), record == 1 ? moved : sampleBack) << record;
        EXPECT_EQ(editor.Text_Cv[0].foreColor(), record == 2 ? moved : sampleText) << record;
        // Nothing else has been applied.
        EXPECT_EQ(lesson().backColor(), design);
        EXPECT_EQ(lesson().Text_Ve[0].backColor(), green);
        // Cancelling and flushing deferred deletes makes the next iteration open a new editor on
        // record 0.
        editor.mnu_Otkaz.click();
        runDeferredDeletes();
    }
}

TEST_F(ColourEditorTest, ASliderAtZeroDropsItsComponentAtOnce) {
    Cwiat& editor = openEditor();
    // Record 0 is RGB(128,0,0); the red slider goes to 0 step by step and to the end.
    press(editor.Slider1[0], Qt::Key_Left);
    // Record 0 has green and blue at 0, so its colour equals its red component: one Left step
    // gives 127 in both entries.
    EXPECT_EQ(item(4), "127");
    EXPECT_EQ(item(3), "127");
    press(editor.Slider1[0], Qt::Key_Home);
    EXPECT_EQ(editor.Label_ST[0].caption(), "0");
    EXPECT_EQ(item(4), "0");
    EXPECT_EQ(item(3), "0");
    // At 0 the code line shows "0 /H0", with no padded hexadecimal digits.
    EXPECT_EQ(editor.Label_Cv[3].caption(), "Цвят в 10/16-тичен код = 0 /H0");
}

TEST_F(ColourEditorTest, CodeLineInDecimalAndCapitalHexadecimal) {
    // In each row, the expected caption gives the packed colour in decimal and in hexadecimal. For
    // example, blue 171 alone is 171 × 65536 = 11206656, which is AB0000 in hexadecimal, printed
    // with capitals and no leading zeros.
    const struct {
        int r, g, b;
        const char* caption;
    } cases[] = {
        {128, 128, 128, "Цвят в 10/16-тичен код = 8421504 /H808080"},
        {0, 0, 0, "Цвят в 10/16-тичен код = 0 /H0"},
        {255, 255, 255, "Цвят в 10/16-тичен код = 16777215 /HFFFFFF"},
        {1, 0, 0, "Цвят в 10/16-тичен код = 1 /H1"},
        {0, 0, 171, "Цвят в 10/16-тичен код = 11206656 /HAB0000"},
    };
    Cwiat& editor = openEditor();
    for (const auto& c : cases) {
        editor.Slider1[0].setValue(c.r);
        editor.Slider1[1].setValue(c.g);
        editor.Slider1[2].setValue(c.b);
        // Setting the sliders in code runs no handler. This scroll call is what reads all three
        // sliders and writes the caption and entry 3, since record 0 is current.
        editor.Slider1_Scroll(2);
        EXPECT_EQ(editor.Label_Cv[3].caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(item(3), QString::number(colors::rgb(c.r, c.g, c.b)));
    }
}

TEST_F(ColourEditorTest, ChoosingARecordLoadsItsSlidersAndWritesNothing) {
    Cwiat& editor = openEditor();
    const QStringList before = items().items();
    // A mouse click on the option runs its click handler. That loads record 3's components (192,
    // 0, 0) into the sliders and makes record 3 current.
    QTest::mouseClick(editor.Option1[3].widget(), Qt::LeftButton);
    EXPECT_EQ(editor.currentTarget(), 3);
    EXPECT_EQ(editor.Slider1[0].value(), 192);
    EXPECT_EQ(editor.Slider1[1].value(), 0);
    EXPECT_EQ(editor.currentColour(), colors::rgb(192, 0, 0));
    EXPECT_EQ(editor.Label_ST[0].caption(), "192");
    EXPECT_EQ(editor.Label_Cv[3].caption(), "Цвят в 10/16-тичен код = 192 /HC0");
    EXPECT_FALSE(editor.Option1[0].value());
    // Sliders set by the choice ran no scroll.
    EXPECT_EQ(items().items(), before);
    editor.mnu_Otkaz.click();
    EXPECT_EQ(items().items(), before);
}

TEST_F(ColourEditorTest, OpeningRebuildsTheComponentsFromTheColours) {
    Cwiat& editor = openEditor();
    editor.mnu_Otkaz.click();
    runDeferredDeletes();
    // Components that disagree with their colour are rewritten; the top byte of a colour
    // is ignored.
    items().setList(12, QStringLiteral("77"));
    // 0x01000000 + RGB(1,2,3) is 16777216 + 197121 = 16974337. Only the low three bytes give the
    // components, so entries 12 to 14 must read 1, 2 and 3.
    items().setList(11, QString::number(0x01000000u + colors::rgb(1, 2, 3)));
    // With no editor loaded, this call creates one. That load is what rewrites the components,
    // including the stale "77" in entry 12.
    program.cwiat();
    EXPECT_EQ(item(12), "1");
    EXPECT_EQ(item(13), "2");
    EXPECT_EQ(item(14), "3");
}

TEST_F(ColourEditorTest, CancelAfterASliderMoveKeepsTheMovedValuesInTheList) {
    Cwiat& editor = openEditor();
    QTest::mouseClick(editor.Option1[1].widget(), Qt::LeftButton);
    // Record 1 is RGB(0,128,0), so three Right steps on the blue slider give 3 and the colour
    // RGB(0,128,3) = 229376.
    press(editor.Slider1[2], Qt::Key_Right, 3);
    editor.mnu_Otkaz.click();
    // Cancel unloads the editor but does not undo what the slider wrote into the list.
    EXPECT_FALSE(program.hasCwiat());
    EXPECT_EQ(item(10), "3");
    EXPECT_EQ(item(7), QString::number(colors::rgb(0, 128, 3)));
    // Nothing was applied.
    EXPECT_EQ(lesson().Text_Ve[1].backColor(), colors::rgb(0, 128, 0));
    EXPECT_EQ(program.vesno_n().Text_Vn[1].backColor(), colors::rgb(0, 128, 0));
    // The focus view reads the list when it loads, and so takes the moved colour.
    program.unloadVesno_Zad();
    EXPECT_EQ(program.vesno_zad().Obsho_Pole.backColor(), colors::rgb(0, 128, 3));
}

TEST_F(ColourEditorTest, TheCloseBoxClosesWithoutApplying) {
    Cwiat& editor = openEditor();
    QTest::mouseClick(editor.Option1[0].widget(), Qt::LeftButton);
    press(editor.Slider1[1], Qt::Key_End);
    // The QPointer is cleared when the editor object is destroyed, which shows when the deletion
    // really happens.
    QPointer<Cwiat> alive(&editor);
    // The close box behaves like cancel: the editor is unloaded, the moved green stays in entry 3,
    // and the lesson keeps RGB(128,0,0).
    editor.close();
    EXPECT_FALSE(program.hasCwiat());
    EXPECT_EQ(item(3), QString::number(colors::rgb(128, 255, 0)));
    EXPECT_EQ(lesson().backColor(), colors::rgb(128, 0, 0));
    runDeferredDeletes();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(ColourEditorTest, EveryOpeningStartsAfresh) {
    Cwiat& first = openEditor();
    QPointer<Cwiat> old(&first);
    QTest::mouseClick(first.Option1[2].widget(), Qt::LeftButton);
    // This moves record 2's red, not record 0's, so on reopening record 0 still shows 128 on the
    // red slider.
    press(first.Slider1[0], Qt::Key_Right);
    first.mnu_Otkaz.click();
    runDeferredDeletes();
    EXPECT_TRUE(old.isNull());
    Cwiat& again = openEditor();
    // Nothing chosen in a closed editor carries over. Record 0 is current again, its option is on,
    // and the labels are back to their design captions.
    EXPECT_EQ(again.currentTarget(), 0);
    EXPECT_TRUE(again.Option1[0].value());
    EXPECT_EQ(again.Label_ST[0].caption(), "R");
    EXPECT_EQ(again.Slider1[0].value(), 128);
}

TEST_F(ColourEditorTest, ChoosingTheMenuWhileTheEditorIsOpenCapturesTheLookAgain) {
    Cwiat& editor = openEditor();
    // Record 1 (text-field background) moved in the editor...
    QTest::mouseClick(editor.Option1[1].widget(), Qt::LeftButton);
    // Record 1 is RGB(0,128,0); red at the end gives RGB(255,128,0) = 255 + 32768 = 33023.
    press(editor.Slider1[0], Qt::Key_End);
    ASSERT_EQ(item(7), QString::number(colors::rgb(255, 128, 0)));
    // ...then the lesson's look changes and "Цвят/шрифт" is chosen again.
    lesson().Text_Ve[0].setBackColor(colors::rgb(1, 2, 3));
    // The menu on an open editor does not create a new one. It captures the lesson's colours into
    // the colour entries again, while the component entries, sliders and swatches keep their moved
    // values.
    lesson().mnu_Cwqt.click();
    EXPECT_EQ(&program.cwiat(), &editor) << "the open editor is not loaded again";
    EXPECT_EQ(item(7), QString::number(colors::rgb(1, 2, 3)));
    EXPECT_EQ(item(8), "255") << "component items stay as they were";
    EXPECT_EQ(editor.Slider1[0].value(), 255);
    EXPECT_EQ(editor.Option1[1].backColor(), colors::rgb(255, 128, 0));
    // "Запис" applies the captured colour, since the sliders were not moved again.
    editor.mnu_zapis.click();
    // Saving applies colour entry 7 as captured, RGB(1,2,3), not the swatch's RGB(255,128,0),
    // because no slider moved after the capture.
    EXPECT_EQ(program.vesno_n().Text_Vn[3].backColor(), colors::rgb(1, 2, 3));
}

TEST_F(ColourEditorTest, SaveWithoutChangesSpreadsTheLessonWindowsLook) {
    Vesno_n& tasks = program.vesno_n();
    Vesno_Zad& focus = program.vesno_zad();
    // The tasks window is given different colours and fonts first, so the checks below can tell
    // which of them the save overwrites.
    const quint32 other = colors::rgb(10, 20, 30);
    tasks.setBackColor(other);
    tasks.Text_Vn[4].setBackColor(other);
    tasks.Text_Vn[4].setForeColor(other);
    tasks.Text_Vn[0].setFontName(QStringLiteral("Liberation Mono"));
    tasks.Text_Vn[0].setFontSize(20);
    tasks.Picture_Vn[0].setBackColor(other);
    // The values kept here are the ones the save must not touch.
    const quint32 termsBack = tasks.List_Vn[0].backColor();
    const double focusSize = focus.Obsho_Pole.fontSize();
    const double focusListSize = focus.List_font.fontSize();

    Cwiat& editor = openEditor();
    const quint32 editorBack = editor.backColor();
    QPointer<Cwiat> alive(&editor);
    editor.mnu_zapis.click();

    // These are the unchanged window colour (record 0) and field colour (record 1).
    const quint32 window = colors::rgb(128, 0, 0);
    const quint32 field = colors::rgb(0, 128, 0);
    const quint32 text = lesson().Text_Ve[0].foreColor();
    for (Form* form : std::initializer_list<Form*>{&lesson(), &tasks, &focus})
        EXPECT_EQ(form->backColor(), window) << form->caption().toStdString();
    EXPECT_EQ(lesson().Label_Ve[1].backColor(), window);
    EXPECT_EQ(lesson().Label_Ve[2].backColor(), window);
    EXPECT_EQ(lesson().Picture_Ve[0].backColor(), window);
    EXPECT_EQ(tasks.Picture_Vn[0].backColor(), window);
    // The lesson window's labels 0 and 3 take record 3's colour, RGB(192,0,0), instead of the
    // window colour.
    EXPECT_EQ(lesson().Label_Ve[0].backColor(), colors::rgb(192, 0, 0));
    EXPECT_EQ(lesson().Label_Ve[3].backColor(), colors::rgb(192, 0, 0));
    std::vector<Control*> fields = {&lesson().Text_Ve[0], &lesson().Text_Ve[1],
                                    &lesson().List_Ve[0], &focus.Obsho_Pole};
    for (int k = 0; k <= 4; ++k)
        fields.push_back(&tasks.Text_Vn[k]);
    for (Control* f : fields) {
        EXPECT_EQ(f->backColor(), field);
        EXPECT_EQ(f->foreColor(), text);
        // The focus view's field takes the colours but keeps its own font.
        if (f != &focus.Obsho_Pole) {
            EXPECT_EQ(f->fontName(), "Times New Roman");
            EXPECT_EQ(f->fontSize(), 12);
        }
    }
    // Left alone: the focus view's own size, the lists of the tasks window, the editor.
    EXPECT_EQ(focus.Obsho_Pole.fontSize(), focusSize);
    EXPECT_EQ(focus.List_font.fontSize(), focusListSize);
    EXPECT_EQ(tasks.List_Vn[0].backColor(), termsBack);
    EXPECT_EQ(editor.backColor(), editorBack);
    // The editor is unloaded, and deleted only once the handler has returned.
    EXPECT_FALSE(program.hasCwiat());
    EXPECT_FALSE(alive.isNull());
    runDeferredDeletes();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(ColourEditorTest, SaveLoadsAFocusViewThatIsNotLoaded) {
    // The save must work when the focus view is not loaded, so it is unloaded first.
    program.unloadVesno_Zad();
    ASSERT_FALSE(program.hasVesno_Zad());
    Cwiat& editor = openEditor();
    QTest::mouseClick(editor.Option1[0].widget(), Qt::LeftButton);
    // Record 0 with blue at 255 becomes RGB(128,0,255) = 128 + 255 × 65536.
    press(editor.Slider1[2], Qt::Key_End);
    editor.mnu_zapis.click();
    ASSERT_TRUE(program.hasVesno_Zad());
    Vesno_Zad& focus = program.vesno_zad();
    EXPECT_EQ(focus.backColor(), colors::rgb(128, 0, 255));
    // A size of 10 shows that the focus view went through its own load step when the save brought
    // it up, rather than taking the editor's size 12.
    EXPECT_EQ(focus.Obsho_Pole.fontSize(), 10) << "its own load step ran";
}

TEST_F(ColourEditorTest, SavedFontAndSizeReachTheTextFields) {
    Cwiat& editor = openEditor();
    ListBox& names = editor.List_font[0];
    // QList::indexOf returns a qsizetype, so it is narrowed for the int-based list API; -1 means
    // the family is not installed.
    const int liberation = static_cast<int>(names.items().indexOf("Liberation Sans"));
    ASSERT_GE(liberation, 0) << "fonts-liberation is installed";
    names.setListIndex(liberation);
    // Size-list index 0 is "8".
    editor.List_font[1].setListIndex(0);
    editor.mnu_zapis.click();
    for (Control* f : std::initializer_list<Control*>{&lesson().Text_Ve[1], &lesson().List_Ve[0],
                                                      &program.vesno_n().Text_Vn[0]}) {
        EXPECT_EQ(f->fontName(), "Liberation Sans");
        EXPECT_EQ(f->fontSize(), 8);
    }
}

TEST_F(ColourEditorTest, TheMenuIsClosedBySwitchSeven) {
    // The configuration written to the fixture folder turns every switch on except switch 7. A new
    // Program reads that configuration, so its menu must not open the editor.
    ConfigurationBuilder().allSwitches(true).setSwitch(7, false).writeTo(folder());
    Program fresh;
    fresh.vesno().mnu_Cwqt.click();
    EXPECT_FALSE(fresh.hasCwiat());
}

} // namespace
