/*
 * Holds the current edition and walks every text of an Edition in a fixed order, passing each to a
 * plain function pointer together with an opaque context. The per-section helpers are called in a
 * set sequence, so the n-th text visited is the same field in every edition. The translation tests
 * depend on this, because they compare texts to English by index. The file also maps an edition
 * code to its edition through editionPrograms, and an edition back to its code.
 */
#include "texts/texts.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>

// constinit makes English the current edition from static initialization on, before any dynamic
// initializer runs.
constinit const Edition* edition = &editionEnglish;

namespace {

using Visit = void (*)(const char* text, void* context);

// The array's length comes from its type, so every slot is visited, null ones included.
template <std::size_t N>
void VisitAll(const char* const (&texts)[N], Visit visit, void* context)
{
    for (const char* text : texts)
        visit(text, context);
}

// A field left out of this list is missed by every whole-edition check, and a field moved to
// another place shifts the index of each later text.
void VisitMessages(const MessageTexts& m, Visit visit, void* context)
{
    for (const char* text : {m.errorTitle, m.allocationFailed, m.tooManySteps, m.recordsSaveFailed,
                             m.solutionWriteFailed, m.scoreFileWriteError, m.scoreFileReadError,
                             m.legacyLimit, m.invalidMove, m.sourceBestSolution, m.sourceSavedBoard,
                             m.sourceClipboard, m.teleporterInactive, m.savedBoardLoadError,
                             m.savedBoardSaveError, m.noGames, m.gameLoadFailed, m.invalidPlayerName,
                             m.playerNameTooLong, m.playerNameInvalidChars, m.playerExists})
        visit(text, context);
}

void VisitDialogs(const DialogTexts& d, Visit visit, void* context)
{
    for (const char* text : {d.changeGame, d.editRecords, d.about, d.ok, d.cancel, d.yes, d.no,
                             d.newPlayerTitle, d.newPlayerLabel, d.nextNumber, d.setupTitle})
        visit(text, context);
    // The label and name arrays sit between the two fixed lists, and their position is part of the
    // visiting order.
    VisitAll(d.setupLabels, visit, context);
    VisitAll(d.masterColorNames, visit, context);
    VisitAll(d.normalColorNames, visit, context);
    VisitAll(d.quitConfirmNames, visit, context);
    for (const char* text : {d.aboutTitle, d.aboutText, d.restoreWindow, d.minimizeWindow,
                             d.maximizeWindow, d.closeWindow})
        visit(text, context);
}

void VisitPlayerAndPrompts(const PlayerTexts& p, const PromptTexts& q, Visit visit, void* context)
{
    for (const char* text : {p.placeholder, p.boxFormat, p.listFormat, p.summaryName, p.summaryLevels,
                             p.summaryOneLevel, p.summaryUnsolved, q.reallyQuit, q.deleteSavedBoard,
                             q.deleteBestSolution, q.forLevelFromDisk, q.deleteAllSavedBoards,
                             q.noteOneFile, q.noteFiles})
        visit(text, context);
}

void VisitStatusAndScoreboard(const StatusTexts& s, const ScoreboardTexts& b, Visit visit, void* context)
{
    for (const char* text : {s.moves, s.steps, s.best, s.notSolved, s.level, s.replayTitle, s.autoReplayStop,
                             s.pressLeftButton})
        visit(text, context);
    VisitAll(b.ratingNames, visit, context);
    for (const char* text : {b.yourRating, b.totalScore, b.perfectScore, b.scoreDifference,
                             b.difference, b.differenceUnknown, b.totalScoreDiff, b.moveCount, b.oneMove, b.notSolved})
        visit(text, context);
}

// Single texts and arrays are interleaved in the help section's fixed order.
void VisitHelp(const HelpTexts& h, Visit visit, void* context)
{
    visit(h.tutorialNote, context);
    visit(h.webSite, context);
    VisitAll(h.pageTitles, visit, context);
    VisitAll(h.mainMenu1, visit, context);
    VisitAll(h.mainMenu2, visit, context);
    VisitAll(h.replayHelp, visit, context);
    visit(h.shiftKey, context);
    VisitAll(h.keyControlNames, visit, context);
    VisitAll(h.keyControlTexts, visit, context);
    visit(h.keyControlsNote, context);
}

void VisitTeleporter(const TeleporterTexts& t, Visit visit, void* context)
{
    for (const char* text : {t.title, t.story, t.goodLuck, t.yourClues})
        visit(text, context);
    VisitAll(t.clues, visit, context);
    for (const char* text : {t.partsToFind, t.partFound, t.closeHint})
        visit(text, context);
}

}  // namespace

// The language name comes first and the numbered table second. Any change to this sequence
// renumbers the texts for every edition at once.
void VisitEditionTexts(const Edition& e, Visit visit, void* context)
{
    visit(e.language, context);
    VisitAll(e.textTable, visit, context);
    VisitAll(e.deadlineOrdinals, visit, context);
    visit(e.deadlineDate, context);
    VisitAll(e.buttonCaptions, visit, context);
    VisitMessages(e.messages, visit, context);
    VisitDialogs(e.dialogs, visit, context);
    VisitPlayerAndPrompts(e.player, e.prompts, visit, context);
    VisitStatusAndScoreboard(e.status, e.scoreboard, visit, context);
    VisitHelp(e.help, visit, context);
    VisitTeleporter(e.teleporter, visit, context);
}

// Linear search by string compare; the first matching entry wins, and an unknown code gives
// nullptr.
const Edition* FindEdition(const char* code)
{
    for (int i = 0; i < editionProgramCount; ++i) {
        if (std::strcmp(editionPrograms[i].code, code) == 0)
            return editionPrograms[i].edition;
    }
    return nullptr;
}

// Matches by address, so an Edition that is not one of the table's own objects gives "" even when
// its content is equal.
const char* EditionCode(const Edition& e)
{
    for (int i = 0; i < editionProgramCount; ++i) {
        if (editionPrograms[i].edition == &e)
            return editionPrograms[i].code;
    }
    return "";
}
