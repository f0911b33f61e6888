<?xml version="1.0"?>
<tileset version="1.8" name="diner" tilewidth="40" tileheight="40" tilecount="31" columns="16">
 <image source="diner.png" width="640" height="80" />
 <tile id="0" type="floor0" />
 <tile id="1" type="floor1" />
 <tile id="2" type="floor2" />
 <tile id="3" type="floor3" />
 <tile id="4" type="floor4" />
 <tile id="5" type="rugW" />
 <tile id="6" type="rugE" />
 <tile id="7" type="rugWEnd" />
 <tile id="8" type="rugEEnd" />
 <tile id="9" type="beam" />
 <tile id="10" type="paper0" />
 <tile id="11" type="paper1" />
 <tile id="12" type="wainscot0" />
 <tile id="13" type="wainscot1" />
 <tile id="14" type="void" />
 <tile id="15" type="wallE" />
 <tile id="16" type="wallW" />
 <tile id="17" type="wallS" />
 <tile id="18" type="jambE" />
 <tile id="19" type="jambW" />
 <tile id="20" type="cornerE" />
 <tile id="21" type="cornerW" />
 <tile id="22" type="webW" />
 <tile id="23" type="webE" />
 <tile id="24" type="swag" />
 <tile id="25" type="dangler" />
 <tile id="26" type="flour" />
 <tile id="27" type="crumbs" />
 <tile id="28" type="spider" />
 <tile id="29" type="shade" />
 <tile id="30" type="shadeN" />
</tileset>
