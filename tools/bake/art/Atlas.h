// One texture and where its pictures lie: a loose image, a packed sheet, a grid or a bitmap font.
#pragma once

#include "tools/bake/art/Catalogue.h"
#include "tools/bake/art/Image.h"

namespace tib::bake {

// Throws SourceError.
Image renderPicture(const Picture& picture, int scale);

class Atlas {
public:
  Atlas(Target::Form form, const std::vector<const Picture*>& pictures);

  Image render(int scale) const;
  std::string propertyList(const std::string& imageName, int scale) const;
  std::string fontDescription(const std::string& imageName, int scale) const;

private:
  struct Place {
    const Picture* picture;
    int x;
    int y;
    int extrusion;
  };

  void pack();
  void fillShelves(int width);

  std::vector<Place> _places;
  int _width = 0;
  int _height = 0;
};

}  // namespace tib::bake
