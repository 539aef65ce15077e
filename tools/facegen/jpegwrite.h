// Baseline three-component JPEG encoding through libjpeg.
#pragma once
#include <QImage>
#include <vector>

std::vector<unsigned char> EncodeBaselineJpeg(const QImage& image, int quality);
