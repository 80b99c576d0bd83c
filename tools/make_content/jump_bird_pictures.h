// The pictures of the jumping game and the bird games: their sheets go into the action games'
// sprite archive ("pic\VornGame.mrg"), their 640 x 480 backgrounds into "pic\VornGB.mrg".
#pragma once

class FontFace;
class MrgWriter;

// "trunk", "rock_01", "rock_02", "rock_03", "Jump01", "Bird01", "Bird02"; the backgrounds
// "LightJump" and "GrabBird".
void AddJumpBirdPictures(MrgWriter& sprites, MrgWriter& backgrounds, FontFace& face);
