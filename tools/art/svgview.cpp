// svgview: draws SVG files the way the game does (SDL2_image's IMG_LoadSizedSVG_RW) and saves a PNG.
//
//   svgview [options] OUT.png FILE.svg [FILE.svg ...]
//
// One file is drawn at --scale (1 = reference pixels; 0.5 = a 540-wide screen) or fitted to --width /
// --height. Several files make a contact sheet: a grid of --cols columns, each picture fitted into a
// --cell box on the page colour, with its file name under it when --labels is given.
//
//   --scale S     scale of a single picture (default 1)
//   --width W     fit a single picture to W pixels wide
//   --height H    fit a single picture to H pixels high
//   --cols N      columns of a contact sheet (default 6)
//   --cell PX     box of one picture in a contact sheet (default 200)
//   --bg RRGGBB   page colour (default FFF4E0); "none" keeps a single picture transparent
//   --labels      print file names under the pictures of a contact sheet
//
// Build: tools/art/build.sh
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string out;
    std::vector<std::string> files;
    double scale = 1.0;
    int width = 0;
    int height = 0;
    int cols = 6;
    int cell = 200;
    bool transparent = false;
    Uint32 bg = 0xFFF4E0;
    bool labels = false;
};

SDL_Surface* LoadSized(const std::string& path, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

// Draws `path` so that it fits a box of `boxW` by `boxH` (0 means unbounded), keeping its proportions.
SDL_Surface* LoadFitted(const std::string& path, double scale, int boxW, int boxH) {
    SDL_Surface* natural = LoadSized(path, 0, 0);
    if (!natural) return nullptr;
    const double nw = natural->w, nh = natural->h;
    SDL_FreeSurface(natural);
    if (boxW > 0 || boxH > 0) {
        double sx = boxW > 0 ? boxW / nw : 1e9, sy = boxH > 0 ? boxH / nh : 1e9;
        scale = std::min(sx, sy);
    }
    const int w = std::max(1, static_cast<int>(std::lround(nw * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(nh * scale)));
    return LoadSized(path, w, h);
}

SDL_Surface* NewCanvas(int w, int h, const Options& o, bool transparent) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const Uint32 c = transparent ? SDL_MapRGBA(s->format, 0, 0, 0, 0)
                                 : SDL_MapRGBA(s->format, (o.bg >> 16) & 255, (o.bg >> 8) & 255, o.bg & 255, 255);
    SDL_FillRect(s, nullptr, c);
    return s;
}

std::string BaseName(const std::string& path) {
    // Keep the last folder too: "cat/full.svg" says more than "full.svg".
    size_t last = path.find_last_of('/');
    size_t prev = last == std::string::npos || last == 0 ? std::string::npos : path.find_last_of('/', last - 1);
    std::string name = path.substr(prev == std::string::npos ? 0 : prev + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0) name.resize(name.size() - 4);
    return name;
}

TTF_Font* OpenLabelFont(int size) {
    const char* candidates[] = {"/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf",
                                "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const char* c : candidates)
        if (TTF_Font* f = TTF_OpenFont(c, size)) return f;
    return nullptr;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: svgview [--scale S|--width W|--height H] [--cols N] [--cell PX] [--bg RRGGBB|none] "
                 "[--labels] OUT.png FILE.svg...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--scale" && (v = next()))
            o.scale = std::atof(v);
        else if (a == "--width" && (v = next()))
            o.width = std::atoi(v);
        else if (a == "--height" && (v = next()))
            o.height = std::atoi(v);
        else if (a == "--cols" && (v = next()))
            o.cols = std::max(1, std::atoi(v));
        else if (a == "--cell" && (v = next()))
            o.cell = std::max(16, std::atoi(v));
        else if (a == "--bg" && (v = next())) {
            if (std::string(v) == "none")
                o.transparent = true;
            else
                o.bg = static_cast<Uint32>(std::strtoul(v, nullptr, 16));
        } else if (a == "--labels")
            o.labels = true;
        else if (!a.empty() && a[0] == '-')
            return Usage();
        else if (o.out.empty())
            o.out = a;
        else
            o.files.push_back(a);
    }
    if (o.out.empty() || o.files.empty()) return Usage();

    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "svgview: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    SDL_Surface* out = nullptr;

    if (o.files.size() == 1) {
        SDL_Surface* pic = LoadFitted(o.files[0], o.scale, o.width, o.height);
        if (!pic) {
            std::fprintf(stderr, "svgview: cannot draw %s: %s\n", o.files[0].c_str(), SDL_GetError());
            return 1;
        }
        out = NewCanvas(pic->w, pic->h, o, o.transparent);
        SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(pic, nullptr, out, nullptr);
        SDL_FreeSurface(pic);
    } else {
        TTF_Font* font = nullptr;
        int labelH = 0;
        if (o.labels && TTF_Init() == 0) {
            font = OpenLabelFont(std::max(10, o.cell / 11));
            if (font) labelH = TTF_FontLineSkip(font);
        }
        const int pad = std::max(6, o.cell / 16);
        const int n = static_cast<int>(o.files.size());
        const int cols = std::min(o.cols, n), rows = (n + cols - 1) / cols;
        const int cw = o.cell + pad, ch = o.cell + pad + labelH;
        out = NewCanvas(cols * cw + pad, rows * ch + pad, o, false);
        for (int k = 0; k < n; ++k) {
            const int cx = pad + (k % cols) * cw, cy = pad + (k / cols) * ch;
            SDL_Rect box{cx, cy, o.cell, o.cell};
            SDL_FillRect(out, &box, SDL_MapRGBA(out->format, 250, 233, 205, 255));
            SDL_Surface* pic = LoadFitted(o.files[k], 1.0, o.cell, o.cell);
            if (!pic) {
                std::fprintf(stderr, "svgview: cannot draw %s: %s\n", o.files[k].c_str(), SDL_GetError());
                status = 1;
                continue;
            }
            SDL_Rect at{cx + (o.cell - pic->w) / 2, cy + (o.cell - pic->h) / 2, pic->w, pic->h};
            SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(pic, nullptr, out, &at);
            SDL_FreeSurface(pic);
            if (font) {
                SDL_Surface* t = TTF_RenderUTF8_Blended(font, BaseName(o.files[k]).c_str(), SDL_Color{46, 36, 64, 255});
                if (t) {
                    SDL_Rect tr{cx + std::max(0, (o.cell - t->w) / 2), cy + o.cell, t->w, t->h};
                    SDL_BlitSurface(t, nullptr, out, &tr);
                    SDL_FreeSurface(t);
                }
            }
        }
        if (font) TTF_CloseFont(font);
        if (TTF_WasInit()) TTF_Quit();
    }

    if (!out || IMG_SavePNG(out, o.out.c_str()) != 0) {
        std::fprintf(stderr, "svgview: cannot write %s: %s\n", o.out.c_str(), SDL_GetError());
        status = 1;
    }
    SDL_FreeSurface(out);
    IMG_Quit();
    SDL_Quit();
    return status;
}
