// A small X client the desktop-session tests run against a display they started: it lists the
// mapped windows with their names, places and shapes as the X server holds them, and saves a
// window's pixels, so a test sees what a person would see on that display.
//   x11_window_probe list             one line per mapped window that has a name:
//                                     "<id> <x> <y> <width> <height> <shape rectangles> <name>"
//   x11_window_probe grab ID FILE     the window's pixels into FILE (binary PPM)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The window's name as UTF-8 (_NET_WM_NAME), else its WM_NAME; empty when it has none.
std::string NameOf(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    name.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  if (name.empty()) {
    char* plain = nullptr;
    if (XFetchName(display, window, &plain) && plain) {
      name = plain;
      XFree(plain);
    }
  }
  return name;
}

int ShapeRectangles(Display* display, Window window) {
  int count = 0;
  int ordering = 0;
  XRectangle* rects = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
  if (rects) XFree(rects);
  return count;
}

void List(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return;
  if (attributes.map_state == IsViewable) {
    const std::string name = NameOf(display, window);
    if (!name.empty()) {
      int x = 0;
      int y = 0;
      Window child = 0;
      XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
      std::printf("0x%lx %d %d %d %d %d %s\n", window, x, y, attributes.width, attributes.height,
                  ShapeRectangles(display, window), name.c_str());
    }
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) List(display, children[i]);
  if (children) XFree(children);
}

int Grab(Display* display, Window window, const char* file) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 1;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return 1;
  FILE* out = std::fopen(file, "wb");
  if (!out) {
    XDestroyImage(image);
    return 1;
  }
  std::fprintf(out, "P6\n%d %d\n255\n", attributes.width, attributes.height);
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const unsigned char rgb[3] = {static_cast<unsigned char>((pixel >> 16) & 0xFF),
                                    static_cast<unsigned char>((pixel >> 8) & 0xFF),
                                    static_cast<unsigned char>(pixel & 0xFF)};
      std::fwrite(rgb, 1, 3, out);
    }
  }
  XDestroyImage(image);
  return std::fclose(out) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x11_window_probe: cannot open the display\n");
    return 2;
  }
  int result = 2;
  if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
    List(display, DefaultRootWindow(display));
    result = 0;
  } else if (argc == 4 && std::strcmp(argv[1], "grab") == 0) {
    result = Grab(display, std::strtoul(argv[2], nullptr, 0), argv[3]);
  } else {
    std::fprintf(stderr, "usage: x11_window_probe list | grab ID FILE\n");
  }
  XCloseDisplay(display);
  return result;
}
