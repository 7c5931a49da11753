/*
 * The starting values describe a 640 x 480 client at scale 1, with the origin at zero.
 */
#include "render/view_areas.h"

uint8_t windowScale = 1;
int32_t originX = 0;
int32_t originY = 0;
CvRect windowArea = {0, 0, designWidth, designHeight};
CvRect boardArea = {0, 0, designWidth - 140, designHeight - 40};
CvRect statusArea = {designWidth / 2, designHeight - 36, designWidth - 4, designHeight - 4};
CvRect panelArea = {designWidth - 135, 90, designWidth - 5, 440};
