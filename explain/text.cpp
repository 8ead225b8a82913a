// explain/text.cpp
#include "explain/text.h"

#include <algorithm>

#include "host/glyphs.h"

namespace explain {
namespace {

constexpr Message textTest{Cp866("Тест: вершин "), "The test: vertices "};
constexpr Message textEdgeLines{Cp866(", строк с ребром прочитано "), ", edge lines read "};
constexpr Message textDistinct{Cp866(", различных рёбер "), ", distinct edges "};
constexpr Message textComponents{Cp866(", компонент "), ", components "};
constexpr Message textSelfLoops{Cp866(", петель "), ", self-loops "};
constexpr Message textOutside{Cp866("  Строк с ребром к вершине больше числа вершин: "),
                              "  Edge lines with a vertex above the count: "};
constexpr Message textOutsideLeft{Cp866("; проверка их не учитывает."),
                                  "; the judge leaves them out."};
constexpr Message textBroken{Cp866("Входной файл теста испорчен, "), "The test input is broken, "};
constexpr Message textLine{Cp866("строка "), "line "};
constexpr Message textColumn{Cp866(", столбец "), ", column "};
constexpr Message textReadBefore{Cp866("  До ошибки прочитано: вершин "),
                                 "  Read before the fault: vertices "};
constexpr Message textEnd{Cp866("файл кончается там, где ожидалось целое число"),
                          "the file ends where an integer is expected"};
constexpr Message textTooLong{Cp866("лексема длиннее 255 байт"), "a token longer than 255 bytes"};
constexpr Message textNotNumber{Cp866(" не целое число"), " is not an integer"};
constexpr Message textTooBig{Cp866(" вне диапазона -32768..32767"), " is outside -32768..32767"};
constexpr Message textReadError{Cp866("файл не читается"), "the file cannot be read"};
constexpr Message textCountRange{Cp866("число вершин вне диапазона 0..100: "),
                                 "the vertex count is outside 0..100: "};
constexpr Message textVertexRange{Cp866("номер вершины вне диапазона 1..100: "),
                                  "a vertex number is outside 1..100: "};
constexpr Message textRightYes{Cp866("Правильный ответ: YES."), "The right answer: YES."};
constexpr Message textSelfLoopProof{Cp866("  Доказательство: петля у вершины "),
                                    "  The proof: a self-loop at vertex "};
constexpr Message textCycleProof{Cp866("  Доказательство: нечётный цикл длины "),
                                 "  The proof: an odd cycle of length "};
constexpr Message textBackTo{Cp866(" (и снова "), " (and back to "};
constexpr Message textRightNo{Cp866("Правильный ответ: NO, вершин в ответе "),
                              "The right answer: NO, with the vertex count "};
constexpr Message textComponent{Cp866("  Компонента "), "  Component "};
constexpr Message textComponentWord{Cp866("в компоненте "), "component "};
constexpr Message textSideA{Cp866("доля A"), "side A"};
constexpr Message textSideB{Cp866("доля B"), "side B"};
constexpr Message textTaken{Cp866(" берётся: "), " taken: "};
constexpr Message textTie{Cp866(" (доли равны, подходит любая)"),
                          " (the sides are equal: either will do)"};
constexpr Message textOneRight{Cp866("  Один правильный вывод:"), "  One right output:"};
constexpr Message textAsRead{Cp866("Ответ участника, как он прочитан:"),
                             "The contestant's answer as read:"};
constexpr Message textNoOutput{Cp866("  Файла с выводом нет."), "  There is no output file."};
constexpr Message textFirstLine{Cp866("  Первая строка: "), "  The first line: "};
constexpr Message textCount{Cp866("  Количество: "), "  The count: "};
constexpr Message textListed{Cp866("  Перечислены ("), "  Listed ("};
constexpr Message textWrong{Cp866("Где ошибка: "), "Where it goes wrong: "};
constexpr Message textNothing{Cp866("нигде, ответ верен."), "nowhere, the answer is right."};
constexpr Message textBrokenJudge{Cp866("входной файл теста испорчен (см. выше), проверка "
                                        "завершается ошибкой."),
                                  "the test input is broken (see above): the judge fails."};
constexpr Message textLongFirstLine{Cp866("первая строка длиннее 255 байт ("),
                                    "the first line is longer than 255 bytes ("};
constexpr Message textFirstLineMust{Cp866("первая строка должна быть ровно "),
                                    "the first line must be exactly "};
constexpr Message textFirstLineIs{Cp866(", а она "), ", but it is "};
constexpr Message textNoOdd{Cp866("ответ NO, но в графе есть нечётный цикл или петля (см. "
                                  "доказательство выше): двудольным он не бывает."),
                            "the answer is NO, but the graph has an odd cycle or a self-loop "
                            "(the proof above): it cannot be two-coloured."};
constexpr Message textYesTwo{Cp866("ответ YES, но граф раскрашивается в два цвета, каждое "
                                   "ребро соединяет долю A с долей B:"),
                             "the answer is YES, but the graph can be two-coloured, every edge "
                             "joins side A and side B:"};
constexpr Message textCountUnread{Cp866("количество не читается ("), "the count cannot be read ("};
constexpr Message textCountIs{Cp866("в ответе количество "), "the count is "};
constexpr Message textCountExpected{Cp866(", а должно быть "), ", but it must be "};
constexpr Message textShouldTake{Cp866(": должна быть взята "), ": should take "};
constexpr Message textSideSize{Cp866(" (вершин в ней "), " (its size "};
constexpr Message textOfVertices{Cp866("), перечислено вершин компоненты: "),
                                 "), of the component's vertices listed: "};
constexpr Message textListedUnread{Cp866("не читается перечисленное число номер "),
                                   "cannot read listed number "};
constexpr Message textVertex{Cp866("вершина "), "vertex "};
constexpr Message textTwice{Cp866(" указана дважды: номером "), " is listed twice: as number "};
constexpr Message textAndAs{Cp866(" и номером "), " and as number "};
constexpr Message textBothSides{Cp866(" взяты вершины обеих долей: "),
                                " has listed vertices on both sides: "};
constexpr Message textAnd{Cp866(" и "), " and "};
constexpr Message textPath{Cp866("  Путь между ними нечётной длины, значит они в разных "
                                 "долях: "),
                           "  A path of odd length joins them, so they are on opposite sides: "};
constexpr Message textNotInGraph{Cp866(" (номер в списке "), " (number in the list "};
constexpr Message textNotVertex{Cp866(" не вершина графа: вершины 1.."),
                                " is not a vertex of the graph: the vertices are 1.."};
constexpr Message textNoVertices{Cp866(" не вершина графа: в графе нет вершин"),
                                 " is not a vertex of the graph: it has no vertices"};
constexpr Message textExtra{Cp866("ответ верен, но за ним есть ещё текст ("),
                            "the answer is right, but more text follows ("};
constexpr Message textOutputRead{Cp866("файл с выводом не читается."),
                                 "the output file cannot be read."};

}  // namespace

Text& Text::operator<<(std::int64_t number) {
  bytes.append(std::to_string(number));
  return *this;
}

Text& Text::Glyphs(const ShortString& cp866) {
  char glyph[3];
  for (std::size_t i = 0; i < cp866.Length(); ++i) {
    bytes.append(glyph, host::GlyphUtf8(cp866[i], glyph));
  }
  return *this;
}

Text& Text::Quoted(std::string_view fileBytes) {
  static constexpr char hex[] = "0123456789ABCDEF";
  bytes.push_back('"');
  for (const char c : fileBytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '\\' || b == '"') {
      bytes.push_back('\\');
      bytes.push_back(c);
    } else if (b == '\t') {
      bytes.append("\\t");
    } else if (b == '\r') {
      bytes.append("\\r");
    } else if (b == '\n') {
      bytes.append("\\n");
    } else if (b >= 32 && b < 127) {
      bytes.push_back(c);
    } else {
      bytes.append("\\x");
      bytes.push_back(hex[b >> 4]);
      bytes.push_back(hex[b & 15]);
    }
  }
  bytes.push_back('"');
  return *this;
}

const Message& SideName(int side) { return side == 0 ? textSideA : textSideB; }

namespace {

void PlaceText(Text& out, const Place& at) {
  out << textLine << at.line << textColumn << at.column;
}

void Vertices(Text& out, const std::vector<int>& vertices) {
  for (std::size_t i = 0; i < vertices.size(); ++i) out << (i == 0 ? "" : " ") << vertices[i];
}

void TokenText(Text& out, TokenFault fault, const std::string& token) {
  switch (fault) {
    case TokenFault::end:
      out << textEnd;
      break;
    case TokenFault::tooLong:
      out << textTooLong;
      break;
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

void Sides(Text& out, const Component& component, std::size_t index) {
  out << textComponent << index + 1 << ": ";
  for (int side = 0; side < 2; ++side) {
    out << (side == 0 ? "" : "; ") << SideName(side) << " (" << component.side[side].size()
        << "): ";
    Vertices(out, component.side[static_cast<std::size_t>(side)]);
  }
}

void TestPart(Text& out, const GraphFacts& graph) {
  if (!graph.wellFormed) {
    out << textBroken;
    PlaceText(out, graph.faultAt);
    out << ": ";
    if (graph.countOutOfRange) {
      out << textCountRange << graph.badValue;
    } else if (graph.vertexOutOfRange) {
      out << textVertexRange << graph.badValue;
    } else {
      TokenText(out, graph.fault, graph.badToken);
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

void RightAnswerPart(Text& out, const GraphFacts& graph) {
  if (!graph.twoColourable) {
    out << textRightYes << "\n";
    if (graph.proofCycle.size() == 1) {
      out << textSelfLoopProof << graph.proofCycle[0] << ".\n";
    } else {
      out << textCycleProof << graph.proofCycle.size() << ": ";
      Vertices(out, graph.proofCycle);
      out << textBackTo << graph.proofCycle[0] << ").\n";
    }
    return;
  }
  out << textRightNo << graph.expectedCount << ".\n";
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
  std::sort(right.begin(), right.end());
  out << textOneRight << "\n    NO\n    " << graph.expectedCount << "\n    ";
  Vertices(out, right);
  out << "\n";
}

void AnswerPart(Text& out, const AnswerFacts& answer) {
  out << textAsRead << "\n";
  if (!answer.read) {
    out << textNoOutput << "\n";
    return;
  }
  out << textFirstLine;
  out.Quoted(answer.firstLine) << "\n";
  if (!answer.countRead) return;
  out << textCount << answer.count << "\n" << textListed << answer.listed.size() << "): ";
  for (std::size_t i = 0; i < answer.listed.size(); ++i) {
    out << (i == 0 ? "" : " ") << answer.listed[i].value;
  }
  out << "\n";
}

void ListedAt(Text& out, const AnswerFacts& answer, std::size_t i) {
  out << i + 1 << " (";
  PlaceText(out, answer.listed[i].at);
  out << ")";
}

void FaultPart(Text& out, const GraphFacts& graph, const AnswerFacts& answer) {
  if (!answer.read) return;
  out << textWrong;
  switch (answer.fault) {
    case Fault::none:
      out << textNothing << "\n";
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
      out << textFirstLineMust << (graph.twoColourable ? "\"NO\"" : "\"YES\"") << textFirstLineIs;
      out.Quoted(answer.firstLine) << ".\n";
      break;
    case Fault::noForOddCycle:
      out << textNoOdd << "\n";
      break;
    case Fault::yesForTwoColoured:
      out << textYesTwo << "\n";
      for (std::size_t c = 0; c < graph.components.size(); ++c) {
        Sides(out, graph.components[c], c);
        out << "\n";
      }
      break;
    case Fault::countToken:
    case Fault::listedToken:
      if (answer.fault == Fault::countToken) {
        out << textCountUnread;
      } else {
        out << textListedUnread << answer.listed.size() + 1 << " (";
      }
      PlaceText(out, answer.faultAt);
      out << "): ";
      TokenText(out, answer.tokenFault, answer.badToken);
      out << ".\n";
      break;
    case Fault::wrongCount:
      out << textCountIs << answer.count << textCountExpected << graph.expectedCount << ".\n";
      for (std::size_t c = 0; c < graph.components.size(); ++c) {
        const Component& component = graph.components[c];
        std::size_t listed = 0;
        for (const Listed& l : answer.listed) {
          if (l.value >= 1 && l.value <= graph.vertexCount &&
              graph.componentOf[static_cast<std::size_t>(l.value)] == static_cast<int>(c)) {
            ++listed;
          }
        }
        out << textComponent << c + 1 << textShouldTake << SideName(component.taken) << textSideSize
            << component.side[static_cast<std::size_t>(component.taken)].size() << textOfVertices
            << listed << ".\n";
      }
      break;
    case Fault::listedTwice:
      out << textVertex << answer.listed[answer.second].value << textTwice;
      ListedAt(out, answer, answer.first);
      out << textAndAs;
      ListedAt(out, answer, answer.second);
      out << ".\n";
      break;
    case Fault::bothSides: {
      const int a = answer.listed[answer.first].value;
      const int b = answer.listed[answer.second].value;
      out << textComponentWord << answer.component + 1 << textBothSides << textVertex << a << " ("
          << SideName(graph.sideOf[static_cast<std::size_t>(a)]) << ", ";
      PlaceText(out, answer.listed[answer.first].at);
      out << ")" << textAnd << textVertex << b << " ("
          << SideName(graph.sideOf[static_cast<std::size_t>(b)]) << ", ";
      PlaceText(out, answer.listed[answer.second].at);
      out << ").\n" << textPath;
      Vertices(out, ShortestPath(graph, a, b));
      out << ".\n";
      break;
    }
    case Fault::notInGraph:
      out << answer.listed[answer.first].value << textNotInGraph;
      ListedAt(out, answer, answer.first);
      if (graph.vertexCount > 0) {
        out << ")" << textNotVertex << graph.vertexCount << ".\n";
      } else {
        out << ")" << textNoVertices << ".\n";
      }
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

std::string Explanation(const GraphFacts& graph, const AnswerFacts& answer) {
  Text out;
  // A first line too long for the judge ends its run before the test is read.
  if (answer.fault == Fault::firstLineTooLong || answer.fault == Fault::readError) {
    AnswerPart(out, answer);
    out << "\n";
    FaultPart(out, graph, answer);
    return out.Str();
  }
  TestPart(out, graph);
  if (graph.wellFormed) {
    out << "\n";
    RightAnswerPart(out, graph);
  }
  out << "\n";
  AnswerPart(out, answer);
  if (answer.read) out << "\n";
  FaultPart(out, graph, answer);
  return out.Str();
}

}  // namespace explain
