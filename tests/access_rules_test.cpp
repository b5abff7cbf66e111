// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/vesno_glos.h"
#include "lesson_window/vesno.h"
#include "lesson_window/vesno_dis.h"
#include "tasks_window/vesno_n.h"
#include "tests/support/configuration_builder.h"
#include "tests/support/lesson_fixture.h"

namespace {

// Each test sets up its configuration or texts before its first program.vesno() call, then reads
// the resulting control states.
class AccessRules : public LessonFixture {
  protected:
    // The information items 1..9 that are enabled.
    QList<int> enabledItems() {
        QList<int> items;
        // Item 0 is not checked; items 1 to 9 are.
        for (int n = 1; n <= 9; ++n)
            if (program.vesno().Sydyrv_pla[n].enabled())
                items.append(n);
        return items;
    }
};

// With no configuration written, every switch reads as off.
TEST_F(AccessRules, WithoutAConfigurationEveryRuleIsOff) {
    Vesno& lesson = program.vesno();
    Vesno_n& tasks = program.vesno_n();
    const Vesno_Glos& glos = program.vesno_glos();
    EXPECT_FALSE(tasks.List_Vn[1].enabled()) << "task list";
    EXPECT_FALSE(tasks.Chasownik_Label[0].visible()) << "countdown label";
    EXPECT_FALSE(tasks.List_Vn[0].enabled()) << "term list";
    // The glossary is still loaded with its 17 terms, but none is selected, and the definition box
    // shows the refusal instead.
    EXPECT_EQ(tasks.List_Vn[0].listCount(), 17) << "the terms are there all the same";
    EXPECT_EQ(tasks.List_Vn[0].listIndex(), -1);
    EXPECT_EQ(tasks.Text_Vn[1].text(), "Достъпът до речника е забранен!");
    EXPECT_FALSE(lesson.mnu_Cwqt.enabled());
    EXPECT_FALSE(glos.Wremena[3].enabled());
    EXPECT_FALSE(glos.Wremena[5].enabled());
    EXPECT_FALSE(lesson.List_Ve[0].enabled()) << "plan";
    EXPECT_EQ(lesson.Text_Ve[1].text(), "Достъпът до учебния материал е забранен!");
    EXPECT_FALSE(tasks.mnu_ZapReshen[2].enabled());
    EXPECT_FALSE(lesson.Shape_Lenta[0].visible());
    EXPECT_FALSE(lesson.Shape_Lenta[1].visible());
    EXPECT_FALSE(tasks.mnu_ZapReshen[1].visible());
    // Item 2 is the only information item that stays enabled with everything off.
    EXPECT_EQ(enabledItems(), QList<int>{2});
    EXPECT_FALSE(lesson.mnu_Fokus.enabled());
    EXPECT_FALSE(tasks.mnu_Pylen_Ekran.enabled());
    EXPECT_FALSE(lesson.mnu_Wyprosi.enabled());
}

TEST_F(AccessRules, WithEverySwitchOnEverythingIsOpen) {
    ConfigurationBuilder().allSwitches(true).writeTo(folder());
    Vesno& lesson = program.vesno();
    Vesno_n& tasks = program.vesno_n();
    EXPECT_TRUE(tasks.List_Vn[1].enabled());
    EXPECT_TRUE(tasks.Chasownik_Label[0].visible());
    EXPECT_TRUE(tasks.List_Vn[0].enabled());
    // All switches on restores the remembered term, row 0.
    EXPECT_EQ(tasks.List_Vn[0].listIndex(), 0) << "the remembered term, the first";
    EXPECT_TRUE(lesson.mnu_Cwqt.enabled());
    EXPECT_TRUE(program.vesno_glos().Wremena[3].enabled());
    EXPECT_TRUE(program.vesno_glos().Wremena[5].enabled());
    EXPECT_TRUE(lesson.List_Ve[0].enabled());
    EXPECT_TRUE(tasks.mnu_ZapReshen[1].visible());
    EXPECT_TRUE(tasks.mnu_ZapReshen[2].enabled());
    EXPECT_EQ(enabledItems(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(lesson.mnu_Fokus.enabled());
    EXPECT_TRUE(tasks.mnu_Pylen_Ekran.enabled());
    EXPECT_TRUE(lesson.mnu_Wyprosi.enabled());
}

// Only the glossary's use is closed: the list keeps its 17 terms in order, from the first to the
// last checked here.
TEST_F(AccessRules, SwitchFourOffLocksTheGlossaryButKeepsItsTerms) {
    ConfigurationBuilder().allSwitches(true).setSwitch(4, false).writeTo(folder());
    program.vesno();
    const ListBox& terms = program.vesno_n().List_Vn[0];
    EXPECT_FALSE(terms.enabled());
    EXPECT_EQ(terms.listIndex(), -1);
    EXPECT_EQ(terms.listCount(), 17);
    EXPECT_EQ(terms.list(0), "аритметични операции");
    EXPECT_EQ(terms.list(16), "цикъл do-while");
    EXPECT_EQ(program.vesno_n().Text_Vn[1].text(), "Достъпът до речника е забранен!");
}

// Each case lists the switches turned off and the items left enabled. Switch 21 off closes items 5
// and 7, 19 closes 3 and 5, and 23 closes 7 and 9. Switch 9 off closes item 1 alone.
TEST_F(AccessRules, SwitchesNineteenToTwentyThreeCloseTheInformationItemsInPairs) {
    const struct {
        std::vector<int> off;
        QList<int> enabled;
    } cases[] = {
        {{19, 20, 21, 22, 23}, {1, 2}},  {{21}, {1, 2, 3, 4, 6, 8, 9}},
        {{19}, {1, 2, 4, 6, 7, 8, 9}},   {{23}, {1, 2, 3, 4, 5, 6, 8}},
        {{9}, {2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        ConfigurationBuilder builder;
        builder.allSwitches(true);
        for (int k : c.off)
            builder.setSwitch(k, false);
        builder.writeTo(folder());
        // A new Program for each case, so that no window state carries over from the previous
        // case.
        Program fresh;
        fresh.vesno();
        QList<int> enabled;
        for (int n = 1; n <= 9; ++n)
            if (fresh.vesno().Sydyrv_pla[n].enabled())
                enabled.append(n);
        // The message names only the first switch of the case.
        EXPECT_EQ(enabled, c.enabled) << "switch " << c.off.front() << " off";
    }
}

// With every switch on, an emptied Dopyln_M[6] still closes item 6. The text is emptied before the
// lesson window is first used.
TEST_F(AccessRules, AnEmptyInformationTextClosesItsItem) {
    ConfigurationBuilder().allSwitches(true).writeTo(folder());
    program.vesno_dis().Dopyln_M[6].setText("");
    program.vesno();
    EXPECT_EQ(enabledItems(), (QList<int>{1, 2, 3, 4, 5, 7, 8, 9}));
}

// Each switch is tried off and on with every other switch on. governed reads the control that
// should follow it, as with switch 15 and the visibility of the first save item.
TEST_F(AccessRules, SingleSwitchesAndWhatTheyGovern) {
    const struct {
        int k;
        std::function<bool(Program&)> governed; // true while the switch is on
    } cases[] = {
        {1, [](Program& p) { return p.vesno_n().List_Vn[1].enabled(); }},
        {3, [](Program& p) { return p.vesno_n().Chasownik_Label[0].visible(); }},
        {7, [](Program& p) { return p.vesno().mnu_Cwqt.enabled(); }},
        {8, [](Program& p) { return p.vesno_glos().Wremena[3].enabled(); }},
        {26, [](Program& p) { return p.vesno_glos().Wremena[5].enabled(); }},
        {10, [](Program& p) { return p.vesno().List_Ve[0].enabled(); }},
        {11, [](Program& p) { return p.vesno_n().mnu_ZapReshen[2].enabled(); }},
        {15, [](Program& p) { return p.vesno_n().mnu_ZapReshen[1].visible(); }},
        {16, [](Program& p) { return p.vesno().mnu_Wyprosi.enabled(); }},
        {24, [](Program& p) { return p.vesno_n().mnu_Pylen_Ekran.enabled(); }},
    };
    for (const auto& c : cases) {
        for (bool on : {false, true}) {
            // setSwitch after allSwitches(true) leaves only switch c.k changed.
            ConfigurationBuilder().allSwitches(true).setSwitch(c.k, on).writeTo(folder());
            Program fresh;
            fresh.vesno();
            EXPECT_EQ(c.governed(fresh), on) << "switch " << c.k << (on ? " on" : " off");
        }
    }
}

} // namespace
