// The horse race's mark pictures "pic\Aspect.mrg": the finish (Aspect_0, two frames of 162 x 95)
// and the twelve course marks (Aspect_1 to Aspect_12, four frames of 102 x 68), 8-bit and keyed
// on black.
#pragma once

class OutputFolder;

void WriteRacePictures(const OutputFolder& data);
