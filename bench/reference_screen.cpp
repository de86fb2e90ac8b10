// A small ncurses program drawing a screen comparable to the tracker's (80x25: a menu
// bar, framed windows in colour, a status line), for the latency benchmark to measure
// against. Each key redraws with the windows swapped; the end of input ends it.
#define NCURSES_WIDECHAR 1
#include <ncursesw/ncurses.h>
#include <unistd.h>

#include <clocale>
#include <string>

namespace {

void frame(int top, int left, int height, int width, const wchar_t* title, short pair) {
    attron(COLOR_PAIR(pair));
    for (int y = top; y < top + height; ++y) mvhline(y, left, ' ', width);
    mvaddwstr(top, left, L"╔");
    mvaddwstr(top, left + width - 1, L"╗");
    mvaddwstr(top + height - 1, left, L"╚");
    mvaddwstr(top + height - 1, left + width - 1, L"╝");
    for (int x = left + 1; x < left + width - 1; ++x) {
        mvaddwstr(top, x, L"═");
        mvaddwstr(top + height - 1, x, L"═");
    }
    for (int y = top + 1; y < top + height - 1; ++y) {
        mvaddwstr(y, left, L"║");
        mvaddwstr(y, left + width - 1, L"║");
    }
    mvaddwstr(top, left + 2, title);
    for (int y = top + 1; y < top + height - 1; ++y)
        mvaddstr(y, left + 2, ("Character " + std::to_string(y - top) + "   DEX 18  SPD 4").c_str());
    attroff(COLOR_PAIR(pair));
}

void drawScreen(bool swapped) {
    attron(COLOR_PAIR(1));
    mvhline(0, 0, ' ', COLS);
    mvaddstr(0, 1, "File  Characters  Combat  Options  Tools  Windows  Help");
    attroff(COLOR_PAIR(1));
    attron(COLOR_PAIR(2));
    for (int y = 1; y < 24; ++y) mvhline(y, 0, ACS_CKBOARD, COLS);
    attroff(COLOR_PAIR(2));
    frame(1, 0, 3, 20, L" Input ", 3);
    frame(1, 20, 3, 30, L" Segment: 12  Turn:  0 ", 3);
    frame(swapped ? 12 : 4, 20, 8, 60, L" All Characters ", 4);
    frame(swapped ? 4 : 12, 20, 8, 60, L" Characters Acting ", 4);
    attron(COLOR_PAIR(1));
    mvhline(24, 0, ' ', COLS);
    mvaddstr(24, 1, "F1 Help  F10 Reset  Alt+X Exit");
    attroff(COLOR_PAIR(1));
    refresh();
}

}  // namespace

int main() {
    std::setlocale(LC_ALL, "C.UTF-8");
    initscr();
    raw();
    noecho();
    curs_set(0);
    start_color();
    init_pair(1, COLOR_BLACK, COLOR_WHITE);
    init_pair(2, COLOR_BLUE, COLOR_BLACK);
    init_pair(3, COLOR_WHITE, COLOR_BLUE);
    init_pair(4, COLOR_YELLOW, COLOR_CYAN);
    bool swapped = false;
    drawScreen(swapped);
    for (;;) {
        char keys[64];  // one key's bytes (an escape sequence) arrive together
        if (::read(STDIN_FILENO, keys, sizeof keys) <= 0) break;
        swapped = !swapped;
        drawScreen(swapped);
    }
    endwin();
    return 0;
}
