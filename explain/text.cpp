// explain/text.cpp
#include "explain/text.h"

#include <algorithm>

namespace explain {
namespace {

// The messages are fragments with the Russian text first and the English second, and the functions
// below write numbers and other fragments between them. Leading and trailing blanks and
// punctuation are part of a fragment, and both languages must take their values in the same order:
// textTest, 5, textEdgeLines, 4 reads "The test: vertices 5, edge lines read 4".
CHECKER_MESSAGE(textTest, "Тест: вершин ", "The test: vertices ");
CHECKER_MESSAGE(textEdgeLines, ", строк с ребром прочитано ", ", edge lines read ");
CHECKER_MESSAGE(textDistinct, ", различных рёбер ", ", distinct edges ");
CHECKER_MESSAGE(textComponents, ", компонент ", ", components ");
CHECKER_MESSAGE(textSelfLoops, ", петель ", ", self-loops ");
CHECKER_MESSAGE(textOutside, "  Строк с ребром к вершине больше числа вершин: ",
                "  Edge lines with a vertex above the count: ");
CHECKER_MESSAGE(textOutsideLeft, "; проверка их не учитывает.", "; the judge leaves them out.");
CHECKER_MESSAGE(textBroken, "Входной файл теста испорчен, ", "The test input is broken, ");
CHECKER_MESSAGE(textLine, "строка ", "line ");
CHECKER_MESSAGE(textColumn, ", столбец ", ", column ");
CHECKER_MESSAGE(textReadBefore, "  До ошибки прочитано: вершин ",
                "  Read before the fault: vertices ");
CHECKER_MESSAGE(textEnd, "файл кончается там, где ожидалось целое число",
                "the file ends where an integer is expected");
CHECKER_MESSAGE(textEndAtByte26,
                "байт 26 завершает данные там, где ожидалось целое число: дальше файл не "
                "читается",
                "a byte 26 ends the data where an integer is expected: nothing after it is read");
CHECKER_MESSAGE(textTooLong, "лексема длиннее 255 байт", "a token longer than 255 bytes");
// This and textTooBig follow the token itself, so they begin with a blank.
CHECKER_MESSAGE(textNotNumber, " не целое число", " is not an integer");
CHECKER_MESSAGE(textTooBig, " вне диапазона -32768..32767", " is outside -32768..32767");
CHECKER_MESSAGE(textReadError, "файл не читается", "the file cannot be read");
CHECKER_MESSAGE(textCountRange,
                "число вершин вне диапазона 0..100: ", "the vertex count is outside 0..100: ");
CHECKER_MESSAGE(textVertexRange,
                "номер вершины вне диапазона 1..100: ", "a vertex number is outside 1..100: ");
CHECKER_MESSAGE(textRightYes, "Правильный ответ: YES.", "The right answer: YES.");
CHECKER_MESSAGE(textSelfLoopProof, "  Доказательство: петля у вершины ",
                "  The proof: a self-loop at vertex ");
CHECKER_MESSAGE(textCycleProof, "  Доказательство: нечётный цикл длины ",
                "  The proof: an odd cycle of length ");
// The parenthesis opened here is closed by RightAnswerPart after the vertex.
CHECKER_MESSAGE(textBackTo, " (и снова ", " (and back to ");
CHECKER_MESSAGE(textRightNo, "Правильный ответ: NO, вершин в ответе ",
                "The right answer: NO, with the count ");
CHECKER_MESSAGE(textComponent, "  Компонента ", "  Component ");
// For the middle of a sentence; textComponent, with its capital and indent, begins a line instead.
CHECKER_MESSAGE(textComponentWord, "в компоненте ", "component ");
CHECKER_MESSAGE(textSideA, "доля A", "side A");
CHECKER_MESSAGE(textSideB, "доля B", "side B");
CHECKER_MESSAGE(textTaken, " берётся: ", " taken: ");
CHECKER_MESSAGE(textTie, " (доли равны, подходит любая)", " (the sides are equal: either will do)");
CHECKER_MESSAGE(textOneRight, "  Один правильный вывод:", "  One right output:");
CHECKER_MESSAGE(textAsRead,
                "Ответ участника, как он прочитан:", "The contestant's answer as read:");
CHECKER_MESSAGE(textNoOutput, "  Файла с выводом нет.", "  There is no output file.");
CHECKER_MESSAGE(textFirstLine, "  Первая строка: ", "  The first line: ");
CHECKER_MESSAGE(textCount, "  Количество: ", "  The count: ");
CHECKER_MESSAGE(textListed, "  Перечислены (", "  Listed (");
CHECKER_MESSAGE(textWrong, "Где ошибка: ", "Where it goes wrong: ");
CHECKER_MESSAGE(textNothing, "нигде, ответ верен.", "nowhere, the answer is right.");
CHECKER_MESSAGE(textBrokenJudge,
                "входной файл теста испорчен (см. выше), проверка "
                "завершается ошибкой.",
                "the test input is broken (see above): the judge fails.");
CHECKER_MESSAGE(textLongFirstLine, "первая строка длиннее 255 байт (",
                "the first line is longer than 255 bytes (");
CHECKER_MESSAGE(textFirstLineMust, "первая строка должна быть ровно ",
                "the first line must be exactly ");
CHECKER_MESSAGE(textFirstLineIs, ", а она ", ", but it is ");
CHECKER_MESSAGE(textNoOdd,
                "ответ NO, но в графе есть нечётный цикл или петля (см. "
                "доказательство выше): двудольным он не бывает.",
                "the answer is NO, but the graph has an odd cycle or a self-loop "
                "(the proof above): it cannot be two-coloured.");
CHECKER_MESSAGE(textYesTwo,
                "ответ YES, но граф раскрашивается в два цвета, каждое "
                "ребро соединяет долю A с долей B:",
                "the answer is YES, but the graph can be two-coloured, every edge "
                "joins side A and side B:");
CHECKER_MESSAGE(textCountUnread, "количество не читается (", "the count cannot be read (");
CHECKER_MESSAGE(textCountIs, "в ответе количество ", "the count is ");
CHECKER_MESSAGE(textCountExpected, ", а должно быть ", ", but it must be ");
CHECKER_MESSAGE(textShouldTake, ": должна быть взята ", ": should take ");
// Opens a parenthesis that textOfVertices closes. textEither opens one too, closed by
// textOfVertices or textTook, so these four must be changed together.
CHECKER_MESSAGE(textSideSize, " (вершин в ней ", " (its size ");
CHECKER_MESSAGE(textOfVertices,
                "), перечислено вершин компоненты: ", "), of the component's vertices listed: ");
CHECKER_MESSAGE(textListedUnread, "не читается перечисленное число номер ",
                "cannot read the listed number at place ");
CHECKER_MESSAGE(textVertex, "вершина ", "vertex ");
CHECKER_MESSAGE(textTwice, " указана дважды: номером ", " is listed twice: at place ");
CHECKER_MESSAGE(textAndAs, " и номером ", " and at place ");
CHECKER_MESSAGE(textBothSides,
                " взяты вершины обеих долей: ", " has listed vertices on both sides: ");
CHECKER_MESSAGE(textAnd, " и ", " and ");
CHECKER_MESSAGE(textPath,
                "  Путь между ними нечётной длины, значит они в разных "
                "долях: ",
                "  A path of odd length joins them, so they are on opposite sides: ");
CHECKER_MESSAGE(textNotInGraph, " (номер в списке ", " (listed at place ");
CHECKER_MESSAGE(textNotVertex, " не вершина графа: вершины 1..",
                " is not a vertex of the graph: the vertices are 1..");
CHECKER_MESSAGE(textNoVertices, " не вершина графа: в графе нет вершин",
                " is not a vertex of the graph: it has no vertices");
CHECKER_MESSAGE(textExtra, "ответ верен, но за ним есть ещё текст (",
                "the answer is right, but more text follows (");
CHECKER_MESSAGE(textOutputRead, "файл с выводом не читается.", "the output file cannot be read.");
CHECKER_MESSAGE(textNone, "нет", "none");
CHECKER_MESSAGE(textThen, "; затем ", "; then ");
CHECKER_MESSAGE(textNotShown, ", не показано ещё: ", ", not shown: ");
CHECKER_MESSAGE(textStopCount, "  Проверка остановилась на количестве.",
                "  The judge stopped at the count.");
CHECKER_MESSAGE(textStopAt, "  Проверка остановилась на перечисленном числе номер ",
                "  The judge stopped at place ");
CHECKER_MESSAGE(textStopRepeat, ": это повтор.", ": a repeat.");
CHECKER_MESSAGE(textStopUnread, ": оно не читается.", ": it cannot be read.");
CHECKER_MESSAGE(textEither, ": подходит любая доля (вершин в каждой ",
                ": either side will do (each of size ");
CHECKER_MESSAGE(textTook, "), участник взял ", "), the contestant took ");
CHECKER_MESSAGE(textNoOutputFile,
                "файла с выводом нет или он не открывается: проверка видит "
                "отсутствующий файл.",
                "there is no output file, or it cannot be opened: the judge finds a missing "
                "file.");
CHECKER_MESSAGE(textJudgeFailed,
                "проверка завершилась ошибкой (её причина в первой строке) не из-за теста и "
                "не из-за ответа: ответ не проверен. Запустите проверку ещё раз и "
                "проверьте ограничения системы.",
                "the judge failed (the first line says why), not for the test or the answer: "
                "the answer is not judged. Run it again, and check the system's limits.");

}  // namespace

// Stands between the two unnamed namespaces because the picture's code names the sides with it as
// well. Any number but 0 gives side B, so a caller holding -1 for "no side" must test for it
// first.
const Message& SideName(int side) { return side == 0 ? textSideA : textSideB; }

namespace {

// Shown of a long list: the rest is counted.
constexpr std::size_t listedShownAtMost = 100;

void PlaceText(Text& out, const Place& at) {
  out << textLine << at.line << textColumn << at.column;
}

// Writes the numbers in the order given, with a blank before each but the first: {3, 5, 8} gives
// "3 5 8". An empty list gives the word for none, so a sentence never breaks off after its colon.
void Vertices(Text& out, const std::vector<int>& vertices) {
  if (vertices.empty()) out << textNone;
  for (std::size_t i = 0; i < vertices.size(); ++i) out << (i == 0 ? "" : " ") << vertices[i];
}

// The fault of a token; an end of the data at a byte 26 says so.
void TokenText(Text& out, TokenFault fault, const std::string& token, bool atByte26) {
  // Writes only the reason: the place before it and the full stop or line end after it are the
  // caller's. A fault without a case of its own is reported as a file that cannot be read, so
  // callers must not pass TokenFault::none.
  switch (fault) {
    case TokenFault::end:
      out << (atByte26 ? textEndAtByte26 : textEnd);
      break;
    case TokenFault::tooLong:
      out << textTooLong;
      break;
    // Such a token may hold whatever the file has there, so it goes through Quoted; a number that
    // is too big is written bare.
    case TokenFault::notNumber:
      out.Quoted(token) << textNotNumber;
      break;
    case TokenFault::tooBig:
      out << token << textTooBig;
      break;
    default:
      out << textReadError;
      break;
  }
}

// Leaves the line open, so that RightAnswerPart can add the side taken and SidesOfEveryComponent
// can end it at once. For index 0 with sides {1, 3} and {2} it writes "Component 1: side A (2): 1
// 3; side B (1): 2". A component of a single vertex has an empty side, shown as "(0): none".
void Sides(Text& out, const Component& component, std::size_t index) {
  out << textComponent << index + 1 << ": ";
  for (int side = 0; side < 2; ++side) {
    out << (side == 0 ? "" : "; ") << SideName(side) << " (" << component.side[side].size()
        << "): ";
    Vertices(out, component.side[static_cast<std::size_t>(side)]);
  }
}

void TestPart(Text& out, const GraphFacts& graph) {
  // A broken input gets the place, the reason and what was read before it, then returns: the
  // counts of edges and components further down are given only for a well-formed test.
  if (!graph.wellFormed) {
    out << textBroken;
    PlaceText(out, graph.faultAt);
    out << ": ";
    // The two range faults come before the token's: there the number itself was read, so badValue
    // is what to show, and graph.fault and badToken are consulted only when neither flag is set.
    if (graph.countOutOfRange) {
      out << textCountRange << graph.badValue;
    } else if (graph.vertexOutOfRange) {
      out << textVertexRange << graph.badValue;
    } else {
      TokenText(out, graph.fault, graph.badToken, graph.endsAtByte26);
    }
    out << ".\n"
        << textReadBefore << graph.vertexCount << textEdgeLines << graph.edgeLines << ".\n";
    return;
  }
  out << textTest << graph.vertexCount << textEdgeLines << graph.edgeLines << textDistinct
      << graph.distinctEdges << textComponents << graph.components.size() << textSelfLoops
      << graph.selfLoops << ".\n";
  if (graph.outsideEdgeLines > 0)
    out << textOutside << graph.outsideEdgeLines << textOutsideLeft << "\n";
}

// Explanation calls this only for a well-formed graph. One that cannot be two-coloured must come
// with a proofCycle of at least one vertex, as its first element is read without a test.
void RightAnswerPart(Text& out, const GraphFacts& graph) {
  if (!graph.twoColourable) {
    out << textRightYes << "\n";
    // A self-loop is kept as a cycle of one vertex. It is told apart here because a single number
    // would not read as a cycle, and because the input line that holds the loop can be named.
    if (graph.proofCycle.size() == 1) {
      const int v = graph.proofCycle[0];
      out << textSelfLoopProof << v << " (" << textLine
          << graph.selfLoopLine[static_cast<std::size_t>(v)] << ").\n";
    } else {
      out << textCycleProof << graph.proofCycle.size() << ": ";
      Vertices(out, graph.proofCycle);
      // The cycle is stored without repeating its start, so the closing edge is put in words: {1,
      // 2, 3} gives "length 3: 1 2 3 (and back to 1)".
      out << textBackTo << graph.proofCycle[0] << ").\n";
    }
    return;
  }
  out << textRightNo << graph.expectedCount << ".\n";
  // Gathers the taken side of every component for the sample output. Here taken serves as an index
  // even for a tie, so it must be 0 or 1 in each component of a two-colourable graph.
  std::vector<int> right;
  for (std::size_t c = 0; c < graph.components.size(); ++c) {
    const Component& component = graph.components[c];
    Sides(out, component, c);
    out << ";" << textTaken << SideName(component.taken);
    if (component.tie) out << textTie;
    out << ".\n";
    const auto& taken = component.side[static_cast<std::size_t>(component.taken)];
    right.insert(right.end(), taken.begin(), taken.end());
  }
  // The sides were appended component by component, so the numbers are not in order yet: {1, 4}
  // followed by {2} becomes 1 2 4.
  std::sort(right.begin(), right.end());
  // The output as the judge takes it: no third line when nothing is listed.
  out << textOneRight << "\n    NO\n    " << graph.expectedCount << "\n";
  // The indent goes before the first number only, and the line end is written only if there was a
  // number, so an empty list leaves no blank line.
  for (std::size_t i = 0; i < right.size(); ++i) out << (i == 0 ? "    " : " ") << right[i];
  if (!right.empty()) out << "\n";
}

// The list as read, the first numbers of a long one, then why it ended
// before the count.
void ListedPart(Text& out, const AnswerFacts& answer) {
  // The number in parentheses is that of all listed vertices, not of those shown: for 250 it says
  // 250, writes the first 100 and ends with ", not shown: 150".
  out << textListed << answer.listed.size() << "): ";
  if (answer.listed.empty()) out << textNone;
  const std::size_t shown = std::min(answer.listed.size(), listedShownAtMost);
  for (std::size_t i = 0; i < shown; ++i) out << (i == 0 ? "" : " ") << answer.listed[i].value;
  if (shown < answer.listed.size()) out << textNotShown << answer.listed.size() - shown;
  // Written whatever answer.fault is: the list may break off at a bad token while the verdict
  // rests on something else, such as a wrong count.
  if (answer.listEnd != TokenFault::none) {
    out << textThen;
    PlaceText(out, answer.listEndAt);
    out << ": ";
    TokenText(out, answer.listEnd, answer.listEndToken, answer.endsAtByte26);
  }
  out << "\n";
}

// Where the judge stopped reading the list, when it stopped before its end.
void JudgeStopPart(Text& out, const AnswerFacts& answer) {
  // Faults without a case here add no line; FaultPart still explains them.
  switch (answer.fault) {
    case Fault::wrongCount:
      out << textStopCount << "\n";
      break;
    case Fault::listedTwice:
      // The index counts from 0 and the text from 1: a repeat at index 4 is place 5. The judge
      // stops at the second of the two equal numbers, not at the first.
      out << textStopAt << answer.second + 1 << " (";
      PlaceText(out, answer.listed[answer.second].at);
      out << ")" << textStopRepeat << "\n";
      break;
    case Fault::listedToken:
    case Fault::readError:
      // With no fault recorded at the list's end there is no place in the list to name, so the
      // line is left out.
      if (answer.listEnd == TokenFault::none) break;
      // The list holds only the numbers that were read, so the unreadable one comes right after
      // them: with three read, it is place 4.
      out << textStopAt << answer.listed.size() + 1 << " (";
      PlaceText(out, answer.listEndAt);
      out << ")" << textStopUnread << "\n";
      break;
    default:
      break;
  }
}

void AnswerPart(Text& out, const AnswerFacts& answer) {
  out << textAsRead << "\n";
  if (!answer.read) {
    out << textNoOutput << "\n";
    return;
  }
  out << textFirstLine;
  out.Quoted(answer.firstLine) << "\n";
  // Without a count there is no list to show either. When the count was there but unreadable,
  // FaultPart gives the reason.
  if (!answer.countRead) return;
  out << textCount << answer.count << "\n";
  ListedPart(out, answer);
  JudgeStopPart(out, answer);
}

void ListedAt(Text& out, const AnswerFacts& answer, std::size_t i) {
  out << i + 1 << " (";
  PlaceText(out, answer.listed[i].at);
  out << ")";
}

// Per component, the side to take and how much of it the list holds; for a
// tie, that either side will do and the one the contestant took, if whole.
void CountPerComponent(Text& out, const GraphFacts& graph, const AnswerFacts& answer) {
  for (std::size_t c = 0; c < graph.components.size(); ++c) {
    const Component& component = graph.components[c];
    const std::array<std::size_t, 2> onSide = ListedOnSides(graph, answer, c);
    // Vertices of both sides are added up, so this number can equal the size of the side to take
    // although some of them are on the other side: two on A and one on B show as 3.
    const std::size_t listed = onSide[0] + onSide[1];
    // In a tie both sides have this size, so one number serves whichever side the contestant
    // chose.
    const std::size_t size = component.side[static_cast<std::size_t>(component.taken)].size();
    out << textComponent << c + 1;
    if (!component.tie) {
      out << textShouldTake << SideName(component.taken) << textSideSize << size << textOfVertices
          << listed << ".\n";
      continue;
    }
    out << textEither << size;
    const int whole = TakenSide(graph, answer, c);
    // The test must come before SideName, which would call a negative number side B. Without a
    // whole side, the number of listed vertices is given instead.
    if (whole >= 0) {
      out << textTook << SideName(whole) << ".\n";
    } else {
      out << textOfVertices << listed << ".\n";
    }
  }
}

// The steps of FaultPart: one for each fault that takes more than a line.

// A count or a listed vertex that could not be read as a number.
void UnreadNumber(Text& out, const AnswerFacts& answer) {
  // The count has no place in the list, so its message already ends with the opening parenthesis;
  // for a listed number the place comes first and the parenthesis is added after it. Both are
  // closed by the same "): " below.
  if (answer.fault == Fault::countToken) {
    out << textCountUnread;
  } else {
    out << textListedUnread << answer.listed.size() + 1 << " (";
  }
  PlaceText(out, answer.faultAt);
  out << "): ";
  TokenText(out, answer.tokenFault, answer.badToken, answer.endsAtByte26);
  out << ".\n";
}

// "YES" for a graph with two colours: the sides of every component.
void SidesOfEveryComponent(Text& out, const GraphFacts& graph) {
  // The sides are the proof that two colours suffice, so all components are shown, without the
  // side to take: the answer is wrong whichever side that is.
  out << textYesTwo << "\n";
  for (std::size_t c = 0; c < graph.components.size(); ++c) {
    Sides(out, graph.components[c], c);
    out << "\n";
  }
}

void ListedTwice(Text& out, const AnswerFacts& answer) {
  // Both indices hold the same vertex, so its number can be taken from either; the two places are
  // what the contestant needs to find the repeat.
  out << textVertex << answer.listed[answer.second].value << textTwice;
  ListedAt(out, answer, answer.first);
  out << textAndAs;
  ListedAt(out, answer, answer.second);
  out << ".\n";
}

// Two listed vertices of one component on its two sides, and the path that
// joins them.
void BothSidesListed(Text& out, const GraphFacts& graph, const AnswerFacts& answer) {
  // Both numbers must be vertices of the graph and lie in one component, since they index sideOf
  // and are the ends of the path sought below.
  const int a = answer.listed[answer.first].value;
  const int b = answer.listed[answer.second].value;
  out << textComponentWord << answer.component + 1 << textBothSides << textVertex << a << " ("
      << SideName(graph.sideOf[static_cast<std::size_t>(a)]) << ", ";
  PlaceText(out, answer.listed[answer.first].at);
  out << ")" << textAnd << textVertex << b << " ("
      << SideName(graph.sideOf[static_cast<std::size_t>(b)]) << ", ";
  PlaceText(out, answer.listed[answer.second].at);
  out << ").\n" << textPath;
  // The same call, with the same ends, as ProofEdges makes for the picture, so the text and the
  // red edges show one path. An odd length means an even number of vertices: 1 2 5 4 has three
  // edges.
  Vertices(out, ShortestPath(graph, a, b));
  out << ".\n";
}

void NotAVertex(Text& out, const GraphFacts& graph, const AnswerFacts& answer) {
  out << answer.listed[answer.first].value << textNotInGraph;
  ListedAt(out, answer, answer.first);
  if (graph.vertexCount > 0) {
    out << ")" << textNotVertex << graph.vertexCount << ".\n";
  } else {
    out << ")" << textNoVertices << ".\n";
  }
}

// What is wrong, by the fault the judge's order found first.
void FaultPart(Text& out, const GraphFacts& graph, const AnswerFacts& answer) {
  out << textWrong;
  // Each case must finish the line begun above. There is no default, so a new Fault without a case
  // would leave the heading alone with no line end.
  switch (answer.fault) {
    case Fault::none:
      out << textNothing << "\n";
      break;
    case Fault::noOutput:
      out << textNoOutputFile << "\n";
      break;
    case Fault::brokenInput:
      out << textBrokenJudge << "\n";
      break;
    case Fault::firstLineTooLong:
      out << textLongFirstLine;
      PlaceText(out, answer.faultAt);
      out << ").\n";
      break;
    case Fault::firstLineWrong:
      // The word required follows from the graph, not from what the contestant seems to have
      // meant: for a two-colourable graph, a first line "Yes" is answered with "NO".
      out << textFirstLineMust << (graph.twoColourable ? "\"NO\"" : "\"YES\"") << textFirstLineIs;
      out.Quoted(answer.firstLine) << ".\n";
      break;
    // The message points to the proof above, so RightAnswerPart must have been written before this
    // part.
    case Fault::noForOddCycle:
      out << textNoOdd << "\n";
      break;
    case Fault::yesForTwoColoured:
      SidesOfEveryComponent(out, graph);
      break;
    case Fault::countToken:
    case Fault::listedToken:
      UnreadNumber(out, answer);
      break;
    case Fault::wrongCount:
      out << textCountIs << answer.count << textCountExpected << graph.expectedCount << ".\n";
      CountPerComponent(out, graph, answer);
      break;
    case Fault::listedTwice:
      ListedTwice(out, answer);
      break;
    case Fault::bothSides:
      BothSidesListed(out, graph, answer);
      break;
    case Fault::notInGraph:
      NotAVertex(out, graph, answer);
      break;
    case Fault::extraOutput:
      out << textExtra;
      PlaceText(out, answer.faultAt);
      out << "): ";
      out.Quoted(answer.extraText) << ".\n";
      break;
    case Fault::readError:
      out << textOutputRead << "\n";
      break;
  }
}

}  // namespace

// Puts the parts together with a blank line between them. Their order matters, as FaultPart's
// messages refer to the broken input and the proof as standing above.
std::string Explanation(const GraphFacts& graph, const AnswerFacts& answer, Verdict judged) {
  Text out;
  // A checker failure is explained alone: a broken test input, an output
  // that cannot be read, or the judge's own failure, which says nothing of
  // the answer.
  if (judged == verdictFail) {
    if (answer.fault == Fault::brokenInput) {
      TestPart(out, graph);
      out << "\n";
      FaultPart(out, graph, answer);
    } else if (answer.fault == Fault::readError) {
      FaultPart(out, graph, answer);
    } else {
      // FaultPart is passed over here: with no fault found in the answer it would say that the
      // answer is right, though it was not judged.
      out << textWrong << textJudgeFailed << "\n";
    }
    return out.Str();
  }
  TestPart(out, graph);
  // A broken test has no right answer to show, but the answer as read and the fault still follow.
  if (graph.wellFormed) {
    out << "\n";
    RightAnswerPart(out, graph);
  }
  out << "\n";
  AnswerPart(out, answer);
  out << "\n";
  FaultPart(out, graph, answer);
  return out.Str();
}

}  // namespace explain
