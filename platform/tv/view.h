#pragma once
// TView: the base of everything on the screen. A view has bounds relative to its owner
// (a TGroup), state flags, options, a palette, and virtual draw and handleEvent. Views
// draw through writeLine/writeBuf/writeChar/writeStr, which clip to the owner chain and
// to the views lying above, and land in the program's screen buffer.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/tv/commands.h"
#include "platform/tv/commandset.h"
#include "platform/tv/datarecord.h"
#include "platform/tv/drawbuffer.h"
#include "platform/tv/event.h"
#include "platform/tv/geometry.h"
#include "platform/tv/palette.h"
#include "platform/tv/screen.h"

namespace tv {

class TGroup;

// State flags.
enum : std::uint16_t {
    sfVisible = 0x001,
    sfCursorVis = 0x002,
    sfCursorIns = 0x004,  // block cursor: the view overwrites instead of inserting
    sfShadow = 0x008,
    sfActive = 0x010,
    sfSelected = 0x020,
    sfFocused = 0x040,
    sfDragging = 0x080,
    sfDisabled = 0x100,
    sfModal = 0x200,
    sfDefault = 0x400,
    sfExposed = 0x800,
};

// Options.
enum : std::uint16_t {
    ofSelectable = 0x001,
    ofTopSelect = 0x002,
    ofFirstClick = 0x004,
    ofFramed = 0x008,
    ofPreProcess = 0x010,
    ofPostProcess = 0x020,
    ofBuffered = 0x040,
    ofTileable = 0x080,
    ofCenterX = 0x100,
    ofCenterY = 0x200,
    ofCentered = 0x300,
    ofValidate = 0x400,
};

// Grow modes: which edges follow the owner when it changes size.
enum : std::uint8_t {
    gfGrowLoX = 0x01,
    gfGrowLoY = 0x02,
    gfGrowHiX = 0x04,
    gfGrowHiY = 0x08,
    gfGrowAll = 0x0F,
    gfGrowRel = 0x10,
    gfFixed = 0x20,
};

// Drag modes.
enum : std::uint8_t {
    dmDragMove = 0x01,
    dmDragGrow = 0x02,
    dmLimitLoX = 0x10,
    dmLimitLoY = 0x20,
    dmLimitHiX = 0x40,
    dmLimitHiY = 0x80,
    dmLimitAll = 0xF0,
};

// Help contexts of the view layer; programs number theirs from 2 upwards.
enum : std::uint16_t { hcNoContext = 0, hcDragging = 1 };

constexpr std::uint16_t positionalEvents = evMouse;
constexpr std::uint16_t focusedEvents = evKeyboard | evCommand;

// Shown for a colour index that no palette maps.
constexpr std::uint8_t errorAttr = 0xCF;
// Cells under a shadow keep their character and take this attribute.
constexpr std::uint8_t shadowAttr = 0x08;
constexpr TPoint shadowSize{2, 1};

// The commands that are enabled, and whether that changed since the last broadcast of
// cmCommandSetChanged. One per program, owned by it.
struct TCommandState {
    TCommandSet enabled = TCommandSet::all();
    bool changed = false;
};

class TView {
public:
    explicit TView(const TRect& bounds);
    virtual ~TView() = default;
    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    // Geometry. Bounds are relative to the owner; the extent is (0,0)-size.
    TRect getBounds() const { return TRect(origin, origin + size); }
    TRect getExtent() const { return TRect(0, 0, size.x, size.y); }
    void setBounds(const TRect& bounds);
    virtual void changeBounds(const TRect& bounds);
    // The bounds this view takes when its owner grows by delta (from growMode).
    virtual void calcBounds(TRect& bounds, TPoint delta);
    virtual void sizeLimits(TPoint& min, TPoint& max);
    // Moves and resizes within sizeLimits, redrawing what it uncovers.
    void locate(TRect bounds);
    void moveTo(int x, int y) { locate(TRect(x, y, x + size.x, y + size.y)); }
    TPoint makeGlobal(TPoint source) const;
    TPoint makeLocal(TPoint source) const;
    bool mouseInView(TPoint where) const;  // where: screen coordinates
    bool containsMouse(const TEvent& event) const;

    // State.
    virtual void setState(std::uint16_t aState, bool enable);
    bool getState(std::uint16_t aState) const { return (state & aState) == aState; }
    void show();
    void hide();
    // Makes this view its owner's current view (bringing it to the front with
    // ofTopSelect). select() always does; focus() first asks the owner chain and the
    // current view's valid(cmReleasedFocus) when it has ofValidate.
    void select();
    bool focus();
    void makeFirst();
    // Moves this view in front of target (nullptr: to the back) in its owner's z-order.
    void putInFrontOf(TView* target);
    // True when some cell of this view would reach the screen.
    bool exposed() const;

    // Drawing.
    virtual void draw();
    void drawView();
    void writeLine(int x, int y, int w, int h, const TDrawBuffer& b);
    void writeBuf(int x, int y, int w, int h, const TCell* cells);
    void writeChar(int x, int y, std::uint8_t c, std::uint8_t color, int count);
    void writeStr(int x, int y, std::string_view str, std::uint8_t color);
    // The palette mapping this view's colour indices to its owner's; empty: pass through.
    virtual const TPalette& getPalette() const;
    // Maps the colour indices in the low and high byte to attributes through the palette
    // chain up to the program; an index no palette holds gives errorAttr.
    TAttrPair getColor(std::uint16_t color) const;
    std::uint8_t mapColor(std::uint8_t index) const;

    // The text cursor, shown while this view is focused and has sfCursorVis.
    void setCursor(int x, int y);
    void showCursor() { setState(sfCursorVis, true); }
    void hideCursor() { setState(sfCursorVis, false); }
    virtual void resetCursor();
    void drawCursor();

    // Events.
    virtual void handleEvent(TEvent& event);
    virtual void getEvent(TEvent& event);
    virtual void putEvent(const TEvent& event);
    // Marks the event handled; its infoPtr names the handler (what message() returns).
    void clearEvent(TEvent& event);
    // Reads events until one in mask or a mouse-up arrives; false at the mouse-up.
    bool mouseEvent(TEvent& event, std::uint16_t mask);
    // From the mouse-down in event, calls step for it, for every move while the button is
    // held and for the release; event ends as the mouse-up.
    void followMouse(TEvent& event, const std::function<void(const TEvent&)>& step);
    virtual std::uint16_t getHelpCtx() const;
    virtual bool valid(Command command);
    virtual void endModal(Command command);
    virtual Command execute();
    // The innermost modal view around this one (this view itself when it is modal).
    TView* topView();

    // Command sets of the program this view lives in. Outside a program every command
    // counts as enabled and the setters do nothing.
    bool commandEnabled(Command command) const;
    void enableCommands(const TCommandSet& commands);
    void disableCommands(const TCommandSet& commands);
    void enableCommand(Command command) { enableCommands(TCommandSet{command}); }
    void disableCommand(Command command) { disableCommands(TCommandSet{command}); }
    TCommandSet getCommands() const;
    void setCommands(const TCommandSet& commands);

    // Data records: dataSize() is the number of fields this view reads and writes.
    virtual std::size_t dataSize() const { return 0; }
    virtual void getData(TDataRecord& rec, std::size_t& pos);
    virtual void setData(const TDataRecord& rec, std::size_t& pos);
    TDataRecord getDataRecord();
    void setDataRecord(const TDataRecord& rec);

    // Follows the mouse from a mouse-down, moving (dmDragMove) or resizing (dmDragGrow)
    // within limits (owner coordinates) and the size limits, until the button is released.
    void dragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

    // Neighbours in the owner's z-order. next() is the view behind this one and prev()
    // the one in front, both wrapping around; nextView()/prevView() stop at the ends.
    TView* next() const;
    TView* prev() const;
    TView* nextView() const;
    TView* prevView() const;

    TGroup* owner = nullptr;
    TPoint origin;
    TPoint size;
    TPoint cursor;
    std::uint8_t growMode = 0;
    std::uint8_t dragMode = dmLimitLoY;
    std::uint16_t helpCtx = hcNoContext;
    std::uint16_t state = sfVisible;
    std::uint16_t options = 0;
    std::uint16_t eventMask = evMouseDown | evKeyDown | evCommand;

protected:
    // What the root of a view tree (the program) provides: the screen everything is
    // drawn into and the command sets. A plain view provides neither.
    virtual TScreenBuffer* ownScreen() { return nullptr; }
    virtual TCommandState* ownCommandState() { return nullptr; }
    TScreenBuffer* screen() const;
    TCommandState* commandState() const;

    void drawShow();
    void drawHide();
    void drawUnderView(bool withShadow);
    // Bounds in the owner, widened by the shadow when the view has one.
    TRect boundsWithShadow() const;

private:
    friend class TGroup;
    TView* root() const;
    void moveGrow(TPoint p, TPoint s, TRect limits, TPoint minSize, TPoint maxSize,
                  std::uint8_t mode);
    // Writes cells x1..x2-1 of row y (v's coordinates) through the owner chain; the cell
    // for column x is src[x - srcX]. With src == nullptr it only reports whether any cell
    // would reach the screen.
    static bool writeSpan(const TView* v, int y, int x1, int x2, const TCell* src, int srcX,
                          bool shadowed);
    static bool writeBehindPeers(const TGroup* g, std::size_t from, std::size_t stop, int y,
                                 int x1, int x2, const TCell* src, int srcX, bool shadowed);

    bool ownedByOwner_ = false;
};

// Sends an event to receiver and returns the infoPtr of the view that handled it
// (receiver->clearEvent sets it), or nullptr when nothing handled it.
void* message(TView* receiver, std::uint16_t what, Command command, void* infoPtr = nullptr,
              long infoLong = 0);

}  // namespace tv
