#!/usr/bin/python3
"""Tessaly as a screen reader finds it.

Starts the real program on the AT-SPI bus, walks its accessible tree with pyatspi and drives it
with synthetic keys, as a screen reader user does. Run it under a display and a private D-Bus
session (the CTest entry does):

    xvfb-run -a dbus-run-session -- /usr/bin/python3 screen_reader_test.py PROGRAM EXAMPLES
"""

import contextlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = ""
EXAMPLES = ""

# Every wait is bounded, and the whole run too: a hung program or bus fails the test, not CI.
STEP_TIMEOUT = 5.0
RUN_TIMEOUT = 55
# An answer to one text query takes milliseconds; a query that has not returned by then hangs.
QUERY_TIMEOUT_MS = 2000
# What the bus says of a call that was not answered in time.
NO_REPLY = "Did not receive a reply"
# A program that has just started may take longer over its first answers.
STARTUP_TIMEOUT_MS = 10000

KEY_TAB = 0xFF09
KEY_DOWN = 0xFF54
KEY_RETURN = 0xFF0D
KEY_SPACE = 0x20
KEY_UP = 0xFF52
KEY_RIGHT = 0xFF53
KEY_F2 = 0xFFBF

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG}
FIELD_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX}
FOCUS_ROLES = FIELD_ROLES | {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON}

OVERVIEW = "Обзор рецептов"
PLAN = "План закупки"
HISTORY = "История цен"
FEE = "Комиссия рынка, %"
BUDGET = "Сумма, а."
CRYSTALS = "Цены на кристаллы"
ROPES = "Цены на Rope of Magic"
GRADES = ["D Grade", "C Grade", "B Grade", "A Grade", "S Grade"]
# The craft types, in the order of their options; the program starts with the first.
BY_MATERIAL = "Из определенного кол-ва материалов"
BY_ITEM = "С кристаллизацией опред. предмета"

# The keyboard order of the main window, by accessible name, from the recipe list round to it.
LEADING = ["Рецепт", "Цена одной единицы продукта", "Soul Ore", "Spirit Ore"]
LEADING += [f"{CRYSTALS}, {grade}" for grade in GRADES] + ["Дорога"]
TRAILING = ["Без упаковки"] + [f"{ROPES}, {grade}" for grade in GRADES]
TAB_ORDER = {
    BY_MATERIAL: LEADING
    + [BY_MATERIAL, "Материал", f"{BY_MATERIAL}, Количество", "Расчет", "Выход"]
    + TRAILING,
    BY_ITEM: LEADING
    + [BY_ITEM, "Расчет", "Выход", "Предмет", "Количество кристаллов", "Цена (к)"]
    + [f"{BY_ITEM}, Количество"]
    + TRAILING,
}

# Numbers that the sample settings put into the fields; "7" and "100" lost their last digit.
SHOWN_NUMBERS = {
    "Цена одной единицы продукта": "7",
    f"{CRYSTALS}, D Grade": "100",
    f"{ROPES}, S Grade": "3000",
    f"{BY_MATERIAL}, Количество": "1000",
}


def wait_for(what, probe, timeout=STEP_TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def label_texts(accessible):
    """The texts that label `accessible`: its labels, else its group."""
    labels, groups = [], []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for k in range(relation.getNTargets()):
            target = relation.getTarget(k)
            (labels if target.getRole() == pyatspi.ROLE_LABEL else groups).append(target.name)
    return labels or groups


def labelled(window):
    """Every control of `window` and the texts of the labels that point to it."""
    texts = {}
    for accessible in descendants(window):
        for relation in accessible.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABEL_FOR:
                continue
            for k in range(relation.getNTargets()):
                texts.setdefault(relation.getTarget(k), []).append(
                    (accessible.getRole(), accessible.name)
                )
    return texts


# The boundaries a tool asks the text of a control for, by name: the old queries before, at and
# after an offset, and the newer one at an offset.
TEXT_BOUNDARIES = {
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}
TEXT_GRANULARITIES = {
    "word": pyatspi.TEXT_GRANULARITY_WORD,
    "sentence": pyatspi.TEXT_GRANULARITY_SENTENCE,
    "line": pyatspi.TEXT_GRANULARITY_LINE,
}


def text_queries(text):
    """Every query of a control's text by boundary, as (description, query) pairs."""
    for name, boundary in TEXT_BOUNDARIES.items():
        yield f"{name} before", lambda offset, b=boundary: text.getTextBeforeOffset(offset, b)
        yield f"{name} at", lambda offset, b=boundary: text.getTextAtOffset(offset, b)
        yield f"{name} after", lambda offset, b=boundary: text.getTextAfterOffset(offset, b)
    for name, granularity in TEXT_GRANULARITIES.items():
        yield f"{name} string at", lambda offset, g=granularity: text.getStringAtOffset(offset, g)


def press(key):
    pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)


class Events:
    """The events of some kinds that the program sends, as (kind, role, name, text) in order."""

    def __init__(self, *kinds):
        self.heard = []
        self.kinds = kinds
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        try:
            source = event.source
            self.heard.append((event.type, source.getRole(), source.name, event.any_data))
        except GLib.Error:
            pass  # the source went away before it could be asked

    def wait(self, what, match):
        """The first event heard that `match` accepts; the bus's events are taken while waiting."""

        def probe():
            while GLib.MainContext.default().iteration(False):
                pass
            return next((e for e in self.heard if match(*e)), None)

        return wait_for(what, probe)

    def close(self):
        for kind in self.kinds:
            pyatspi.Registry.deregisterEventListener(self.hear, kind)


class ScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="tessaly-a11y-")
        for name in os.listdir(EXAMPLES):
            shutil.copy(os.path.join(EXAMPLES, name), cls.folder)
        environment = dict(
            os.environ,
            QT_QPA_PLATFORM="xcb",
            QT_ACCESSIBILITY="1",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            # The windows' remembered views live in the run's folder, not the user's.
            XDG_CONFIG_HOME=cls.folder,
        )
        # A call that the program does not answer in time fails instead of waiting on it.
        pyatspi.setTimeout(QUERY_TIMEOUT_MS, STARTUP_TIMEOUT_MS)
        cls.program = subprocess.Popen([PROGRAM], cwd=cls.folder, env=environment)
        try:
            cls.main = wait_for("the main window on the AT-SPI bus", cls.find_main, 20)
            cls.activate_main()
        except BaseException:
            cls.stop()
            raise

    @classmethod
    def activate_main(cls):
        # No window manager runs here: give the window the keyboard as one would.
        subprocess.run(
            ["xdotool", "search", "--sync", "--name", "^Tessaly$", "windowfocus", "--sync"],
            check=True,
            timeout=10,
        )
        wait_for("an active main window", lambda: has_state(cls.main, pyatspi.STATE_ACTIVE))

    @classmethod
    def tearDownClass(cls):
        # The program ends as a user ends it, with its accessible interfaces in use.
        try:
            quit_button = next(
                a
                for a in descendants(cls.main)
                if a.name == "Выход" and a.getRole() == pyatspi.ROLE_PUSH_BUTTON
            )
            quit_button.queryAction().doAction(0)
            code = cls.program.wait(STEP_TIMEOUT)
        finally:
            cls.stop()
        if code != 0:
            raise AssertionError(f"the program ended with {code}")

    @classmethod
    def stop(cls):
        if cls.program.poll() is None:
            cls.program.terminate()
            try:
                cls.program.wait(5)
            except subprocess.TimeoutExpired:
                cls.program.kill()
                cls.program.wait()
        shutil.rmtree(cls.folder, ignore_errors=True)

    @classmethod
    def find_main(cls):
        if cls.program.poll() is not None:
            raise AssertionError(f"the program ended with {cls.program.returncode}")
        for application in pyatspi.Registry.getDesktop(0):
            if application is None or application.name != "Tessaly":
                continue
            for window in application:
                if window is not None and window.name == "Tessaly":
                    return window
        return None

    def controls(self, roles=FIELD_ROLES, root=None):
        return [a for a in descendants(root or self.main) if a.getRole() in roles]

    def named(self, name, roles=FOCUS_ROLES):
        found = [a for a in self.controls(roles) if a.name == name]
        self.assertEqual(len(found), 1, f"one control named {name!r}")
        return found[0]

    def focused(self, candidates):
        focused = [a for a in candidates if has_state(a, pyatspi.STATE_FOCUSED)]
        return focused[0] if len(focused) == 1 else None

    def focus(self, name, candidates):
        control = self.named(name)
        control.queryComponent().grabFocus()
        wait_for(f"focus on {name!r}", lambda: self.focused(candidates) == control)

    def test_no_window_role_below_the_main_window(self):
        self.assertEqual(self.main.getRole(), pyatspi.ROLE_FRAME)
        inner = [
            (a.getRoleName(), a.name) for a in descendants(self.main) if a.getRole() in WINDOW_ROLES
        ]
        self.assertEqual(inner, [])

    def test_every_field_and_list_has_a_unique_name_holding_its_label(self):
        labels = labelled(self.main)
        names = []
        for control in self.controls():
            name = control.name
            names.append(name)
            self.assertTrue(name, f"unnamed {control.getRoleName()}")
            texts = [text for role, text in labels.get(control, []) if role == pyatspi.ROLE_LABEL]
            texts = texts or [text for _, text in labels.get(control, [])]
            self.assertTrue(texts, f"{name!r} has no label")
            for text in texts:
                self.assertIn(text.rstrip(":"), name)
            # A screen reader speaks a label relation in place of the name.
            self.assertEqual(label_texts(control), [], name)
        self.assertEqual(len(names), 18 + 3, "numeric fields and drop-down lists")
        self.assertEqual(len(set(names)), len(names), sorted(names))

    def test_every_field_exposes_its_whole_number(self):
        for field in self.controls({pyatspi.ROLE_TEXT}):
            text = field.queryText()
            shown = text_of(field)
            self.assertRegex(shown, r"^\d+$", field.name)
            # A screen reader builds the line from the attribute runs and the line at the caret.
            self.assertEqual(list(text.getAttributeRun(0, False)[1:]), [0, len(shown)], field.name)
            self.assertEqual(text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)[0], shown)
        for name, number in SHOWN_NUMBERS.items():
            self.assertEqual(text_of(self.named(name)), number, name)
        for drop_down in self.controls({pyatspi.ROLE_COMBO_BOX}):
            entries = [
                item.name
                for item in descendants(drop_down)
                if item.getRole() == pyatspi.ROLE_LIST_ITEM
            ]
            self.assertIn(text_of(drop_down), entries, drop_down.name)

    def ask_every_text_query(self, controls):
        for control in controls:
            shown = text_of(control)
            text = control.queryText()
            for offset in range(-1, len(shown) + 2):
                for query, ask in text_queries(text):
                    where = f"{control.name!r} ({shown!r}): {query} {offset}"
                    try:
                        found, start, end = ask(offset)
                    except GLib.Error as error:
                        if NO_REPLY in error.message:
                            # The program spins on: end it, so the rest of the run fails quickly.
                            self.stop()
                            self.fail(f"{where} did not answer: {error.message}")
                        # Qt 6.4 refuses the newer query, at once.
                        self.assertIn("string at", query, f"{where}: {error.message}")
                        continue
                    if start >= 0:
                        self.assertEqual(found, shown[start:end], where)
                    else:
                        self.assertEqual((found, end), ("", -1), where)
                    if query.startswith("line") and query.endswith(" at") and 0 <= offset:
                        whole = (shown, 0, len(shown)) if offset <= len(shown) else ("", -1, -1)
                        self.assertEqual((found, start, end), whole, where)

    def test_every_text_query_of_every_field_and_list_answers(self):
        self.ask_every_text_query(self.controls())

    def test_every_text_query_of_the_overview_and_the_plan_answers(self):
        # The windows, by the key that opens each, and the least number of texts each holds.
        for key, name, least in (("ctrl+o", OVERVIEW, 3), ("ctrl+p", PLAN, 3)):
            with self.subTest(window=name):
                with self.opened(key, name) as window:
                    controls = self.controls(FIELD_ROLES, window)
                    self.assertGreaterEqual(len(controls), least, [c.name for c in controls])
                    self.assertIn(FEE, [c.name for c in controls])
                    self.ask_every_text_query(controls)

    def test_the_recipe_list_tells_the_overviews_keys(self):
        # A screen reader presents no tooltip on focus, but the description of the focused list.
        self.assertIn("Ctrl+O", self.named("Рецепт").description)

    def test_a_list_left_behind_has_no_selected_text(self):
        # "Where am I" on a field joins the selected text of the controls before it.
        candidates = self.controls(FOCUS_ROLES)
        recipes = self.named("Рецепт").queryText()
        self.focus("Рецепт", candidates)
        self.assertEqual(recipes.getNSelections(), 1)
        self.focus("Цена одной единицы продукта", candidates)
        self.assertEqual(recipes.getNSelections(), 0)

    def test_tab_walks_the_keyboard_order_of_both_craft_types(self):
        candidates = self.controls(FOCUS_ROLES)
        for craft_type, order in TAB_ORDER.items():
            with self.subTest(craft_type=craft_type):
                option = self.named(craft_type)
                if not has_state(option, pyatspi.STATE_CHECKED):
                    # As a user picks it: the arrow key moves the mark to the next option.
                    self.focus(BY_MATERIAL, candidates)
                    press(KEY_DOWN)
                    wait_for(craft_type, lambda: has_state(option, pyatspi.STATE_CHECKED))
                self.focus(order[0], candidates)
                walked = []
                for _ in order:
                    before = self.focused(candidates)
                    press(KEY_TAB)
                    after = wait_for(
                        "the focus to move", lambda: (f := self.focused(candidates)) != before and f
                    )
                    walked.append(after.name)
                self.assertEqual(walked, order[1:] + order[:1])

    def test_the_report_is_read_when_the_results_window_opens(self):
        self.focus("Расчет", self.controls({pyatspi.ROLE_PUSH_BUTTON}))
        press(KEY_SPACE)
        report = wait_for("the results window", self.find_report)
        try:
            self.assertEqual(report.name, "Результаты расчета")
            lines = [a for a in descendants(report) if a.getRole() == pyatspi.ROLE_LIST_ITEM]
            shown = [line.name for line in lines if line.name.strip()]
            self.assertGreater(len(shown), 3)
            self.assertEqual(report.description, "\n".join(line.strip() for line in shown))
            info = lines[0].parent
            for list_or_line in [info] + lines:
                states = list_or_line.getState()
                for state in (
                    pyatspi.STATE_ENABLED,
                    pyatspi.STATE_SENSITIVE,
                    pyatspi.STATE_FOCUSABLE,
                ):
                    self.assertFalse(states.contains(state), f"{list_or_line.name!r}: {state}")
        finally:
            press(KEY_RETURN)
            wait_for("the results window to close", lambda: self.find_report() is None)

    def test_the_overview_reads_its_lists_basis_cells_price_editor_and_copy(self):
        events = Events(
            "object:text-changed:insert",
            "object:state-changed:focused",
            "object:state-changed:showing",
        )
        with self.opened("ctrl+o", OVERVIEW, events) as overview:
            table = next(a for a in descendants(overview) if a.getRole() == pyatspi.ROLE_TABLE)
            # It opens on the first row's first cell, and says so.
            first = table.queryTable().getAccessibleAt(0, 0).name
            events.wait(
                "the focus on the current cell",
                lambda kind, role, name, _: kind.endswith("focused")
                and role == pyatspi.ROLE_TABLE_CELL
                and name == first,
            )
            lists = {a.name: text_of(a) for a in self.controls({pyatspi.ROLE_COMBO_BOX}, overview)}
            self.assertEqual(
                lists, {"Показать рецепты Grade": "D", "Сортировать по столбцу": "Прибыль с 1, а."}
            )
            # The fee, the budget and the material prices under the basis line, as the main
            # window's fields hold them.
            fields = {FEE: "0", BUDGET: "", "Soul Ore": "10", "Spirit Ore": "12", "Дорога": "500"}
            crystals = ["100", "220", "480", "900", "1800"]
            fields |= {f"{CRYSTALS}, {grade}": price for grade, price in zip(GRADES, crystals)}
            for name, value in fields.items():
                self.assertEqual(text_of(self.within(overview, name, pyatspi.ROLE_TEXT)), value)
            for button in ("Вставить цены", "План закупки…"):
                self.within(overview, button, pyatspi.ROLE_PUSH_BUTTON)
            basis = [a.name for a in descendants(overview) if a.getRole() == pyatspi.ROLE_LABEL]
            self.assertTrue(any(b.startswith("Из 1000 Crystal, без упаковки") for b in basis), basis)
            cells = table.queryTable()
            self.assertEqual(cells.nColumns, 10, "no pack or fee column without packing or fee")
            recipe = f"{cells.getAccessibleAt(0, 0).name} {cells.getAccessibleAt(0, 1).name}"
            self.assertEqual(cells.getRowHeader(0).name, recipe)

            grades = self.within(overview, "Показать рецепты Grade", pyatspi.ROLE_COMBO_BOX)
            grades.queryComponent().grabFocus()
            wait_for("the focus on the grade list", lambda: has_state(grades, pyatspi.STATE_FOCUSED))
            press(KEY_UP)
            events.wait(
                "the new entry of the grade list",
                lambda kind, role, name, text: kind.endswith("insert")
                and name == grades.name
                and text == "Все",
            )

            # To the table, past the sort list, its order, the market fee and the budget; then the
            # price of the current row, past its cost and break-even price, typed anew and stored
            # with Enter.
            for _ in range(5):
                press(KEY_TAB)
            wait_for("the focus on the table", lambda: has_state(table, pyatspi.STATE_FOCUSED))
            for _ in range(5):
                press(KEY_RIGHT)
            press(KEY_F2)
            # The editor lies outside the table's cells: it is found by its focus.
            _, _, editor, _ = events.wait(
                "the price editor",
                lambda kind, role, name, focused: kind.endswith("focused")
                and focused
                and role == pyatspi.ROLE_TEXT
                and name not in (FEE, BUDGET),
            )
            recipes = {cells.getRowHeader(row).name for row in range(cells.nRows)}
            self.assertIn(editor, {f"Цена 1, а., {recipe}" for recipe in recipes})
            for key in "4321":
                press(ord(key))
            press(KEY_RETURN)
            events.wait(
                "the focus on the stored price",
                lambda kind, role, name, _: kind.endswith("focused")
                and role == pyatspi.ROLE_TABLE_CELL
                and name == "4321",
            )

            copy = self.within(overview, "Копировать", pyatspi.ROLE_PUSH_BUTTON)
            copy.queryAction().doAction(0)
            rows = cells.nRows
            events.wait(
                "the copy's announcement",
                lambda kind, role, name, shown: kind.endswith("showing")
                and shown
                and role == pyatspi.ROLE_NOTIFICATION
                and name == f"Скопировано строк: {rows}",
            )

            # Undoing the edit says which price went back.
            subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+z"], check=True, timeout=5)
            events.wait(
                "the undo's announcement",
                lambda kind, role, name, shown: kind.endswith("showing")
                and shown
                and role == pyatspi.ROLE_NOTIFICATION
                and name.startswith("Отменено: ")
                and "цена 4321 → " in name,
            )
            # Spoken alone: a screen reader speaks a dialog's name and its loose labels (the
            # basis, some forty words) before an announcement that lies inside the dialog.
            announcement = next(
                a for a in descendants(overview) if a.getRole() == pyatspi.ROLE_NOTIFICATION
            )
            above = []
            parent = announcement.parent
            while parent is not None and parent.getRole() != pyatspi.ROLE_APPLICATION:
                above.append((parent.getRoleName(), parent.name))
                parent = parent.parent
            self.assertEqual(above, [])

    def test_the_plan_names_its_entries_reads_its_lines_and_tells_a_change(self):
        events = Events("object:state-changed:showing", "object:state-changed:focused")
        with self.opened("ctrl+p", PLAN, events) as plan:
            entries = self.controls(FOCUS_ROLES, plan)
            names = [a.name for a in entries]
            self.assertTrue(all(names), names)
            self.assertEqual(len(names), len(set(names)), names)
            # Each field by its name, with the value it shows.
            shown = {
                (FEE, pyatspi.ROLE_TEXT): "0",
                ("Цель, количество", pyatspi.ROLE_TEXT): "1000",
                ("Цель в штуках, упаковках, на сумму или из запаса", pyatspi.ROLE_COMBO_BOX): "шт.",
                ("Упаковка цели на сумму или из запаса", pyatspi.ROLE_COMBO_BOX): "без упаковки",
                ("Уже есть, Кристаллов D", pyatspi.ROLE_TEXT): "0",
                ("Уже есть, Rope of Magic D", pyatspi.ROLE_TEXT): "0",
            }
            for (name, role), value in shown.items():
                self.assertEqual(text_of(self.within(plan, name, role)), value, name)
            lines = self.within(plan, PLAN, pyatspi.ROLE_LIST)
            read = [line.name for line in lines]
            self.assertTrue(read[0].startswith("Цель: 1000 Soulshot"), read)
            self.assertTrue(any(line.startswith("Крафтов: ") for line in read), read)

            # A new target, typed over the selected number, is told by its total and profit on
            # the status line, not by the whole list read again.
            target = self.within(plan, "Цель, количество", pyatspi.ROLE_TEXT)
            target.queryComponent().grabFocus()
            wait_for("the focus on the target", lambda: has_state(target, pyatspi.STATE_FOCUSED))
            for key in "5000":
                press(ord(key))
            wait_for("the new target", lambda: text_of(target) == "5000")
            events.wait(
                "the plan's announcement",
                lambda kind, role, name, shown: kind.endswith("showing")
                and shown
                and role == pyatspi.ROLE_NOTIFICATION
                and name.startswith("Всего затрат: "),
            )
            self.assertTrue(lines[0].name.startswith("Цель: 5000 Soulshot"), lines[0].name)
            # Told once the typing paused, not at each of its four keys.
            time.sleep(1.0)
            while GLib.MainContext.default().iteration(False):
                pass
            totals = [
                name
                for kind, role, name, shown in events.heard
                if kind.endswith("showing") and shown and role == pyatspi.ROLE_NOTIFICATION
            ]
            self.assertEqual(len(totals), 1, totals)

            # Tab from the fee into the plan reads its current line, the first.
            fee = self.within(plan, FEE, pyatspi.ROLE_TEXT)
            fee.queryComponent().grabFocus()
            wait_for("the focus on the fee", lambda: has_state(fee, pyatspi.STATE_FOCUSED))
            press(KEY_TAB)
            events.wait(
                "the focus on the plan's first line",
                lambda kind, role, name, focused: kind.endswith("focused")
                and focused
                and role == pyatspi.ROLE_LIST_ITEM
                and name.startswith("Цель: 5000 Soulshot"),
            )

    def test_a_field_entered_and_left_tells_no_selection_of_its_own(self):
        # The plan's entry selects its number as it takes the focus. A change of selection told
        # before the focus makes a screen reader speak the number and "selected" ahead of the
        # field's name and again with it; one told as the field is left, "Text unselected". The
        # focus event tells the field with its selection, which is all there is to say.
        events = Events("object:text-selection-changed", "object:state-changed:focused")
        with self.opened("ctrl+p", PLAN, events) as plan:
            recipe = self.within(plan, "Рецепт", pyatspi.ROLE_COMBO_BOX)
            wait_for("the focus on the recipe", lambda: has_state(recipe, pyatspi.STATE_FOCUSED))
            target = self.within(plan, "Цель, количество", pyatspi.ROLE_TEXT)
            press(KEY_TAB)
            events.wait(
                "the focus on the target",
                lambda kind, role, name, _: kind.endswith("focused") and name == target.name,
            )
            text = target.queryText()
            self.assertEqual(text.getNSelections(), 1)
            self.assertEqual(tuple(text.getSelection(0)), (0, len(text_of(target))))
            goal = self.within(plan, "Цель в штуках, упаковках, на сумму или из запаса", pyatspi.ROLE_COMBO_BOX)
            press(KEY_TAB)
            events.wait(
                "the focus on the kind of target",
                lambda kind, role, name, _: kind.endswith("focused") and name == goal.name,
            )
            told = [e for e in events.heard if e[0].endswith("selection-changed") and e[2] == target.name]
            self.assertEqual(told, [])

    def test_the_history_names_its_controls_reads_its_table_and_sums_up_its_chart(self):
        events = Events("object:state-changed:focused")
        with self.opened("ctrl+h", HISTORY, events) as history:
            names = [a.name for a in self.controls(FOCUS_ROLES, history)]
            self.assertTrue(all(names), names)
            self.assertEqual(len(names), len(set(names)), names)
            # The recipe as the main window writes it.
            chosen = text_of(self.named("Рецепт"))
            self.assertEqual(text_of(self.within(history, "Рецепт", pyatspi.ROLE_COMBO_BOX)), chosen)
            table = self.within(history, "Таблица цен", pyatspi.ROLE_TABLE).queryTable()
            # The prices in force were recorded as the program first started.
            self.assertGreaterEqual(table.nRows, 1)
            self.assertEqual(table.getColumnHeader(0).name, "Дата")
            self.assertRegex(table.getAccessibleAt(0, 0).name, r"^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$")
            chart = next(a for a in descendants(history) if a.name == "График цен")
            self.assertTrue(chart.description.startswith("Прибыль с 1: от "), chart.description)

            # Tab from the chart into the table reads its current row, the newest, and so it
            # does again when the table already has a current row.
            newest = table.getAccessibleAt(0, 0).name
            for entry in ("first", "second"):
                chart.queryComponent().grabFocus()
                wait_for("the focus on the chart", lambda: has_state(chart, pyatspi.STATE_FOCUSED))
                events.heard.clear()
                press(KEY_TAB)
                events.wait(
                    f"the focus on the table's newest row, the {entry} time",
                    lambda kind, role, name, focused: kind.endswith("focused")
                    and focused
                    and role == pyatspi.ROLE_TABLE_CELL
                    and name == newest,
                )

    @contextlib.contextmanager
    def opened(self, key, name, events=None):
        """The window that the key opens from the main window's recipe list; afterwards the events
        are no longer heard, the window is closed by its button and the main window is active."""
        self.focus("Рецепт", self.controls(FOCUS_ROLES))
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=5)
        window = wait_for(name, lambda: self.find_dialog(name))
        try:
            yield window
        finally:
            if events is not None:
                events.close()
            closing = [a for a in descendants(window) if a.name == "Закрыть"]
            if closing:
                closing[0].queryAction().doAction(0)
            wait_for(f"{name} to close", lambda: self.find_dialog(name) is None)
            self.activate_main()

    def within(self, window, name, role):
        found = [a for a in descendants(window) if a.name == name and a.getRole() == role]
        self.assertEqual(len(found), 1, f"one control named {name!r}")
        return found[0]

    def find_dialog(self, name):
        for window in self.main.parent:
            if window is not None and window.name == name and has_state(window, pyatspi.STATE_SHOWING):
                return window
        return None

    def find_report(self):
        application = self.main.parent
        for window in application:
            if window is None or window.getRole() != pyatspi.ROLE_DIALOG:
                continue
            if has_state(window, pyatspi.STATE_SHOWING):
                return window
        return None


def give_up(*_):
    raise TimeoutError(f"the run took more than {RUN_TIMEOUT} s")


def main():
    global PROGRAM, EXAMPLES
    if len(sys.argv) != 3:
        sys.exit("usage: screen_reader_test.py PROGRAM EXAMPLES")
    PROGRAM, EXAMPLES = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(RUN_TIMEOUT)
    runner = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2)
    sys.exit(0 if runner.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
